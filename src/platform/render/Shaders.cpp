#include "platform/render/Shaders.h"

namespace shaders {

// Fog shared by the scene programs, chosen by FOG (0 off, 1 linear, 2 exponential, 3 exponential
// squared); uFogParams = (density per metre, start metres, end metres). fogKeep returns how much of
// the surface remains at `d` metres.
#define AL_FOG_GLSL                                                                            \
    "#if FOG\n"                                                                                \
    "uniform vec4 uFogColor;\n"                                                                \
    "uniform vec3 uFogParams;\n"                                                               \
    "float fogKeep(float d) {\n"                                                               \
    "#if FOG == 1\n"                                                                           \
    "  return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);\n" \
    "#elif FOG == 2\n"                                                                         \
    "  return exp(-uFogParams.x * d);\n"                                                       \
    "#else\n"                                                                                  \
    "  float f = uFogParams.x * d;\n"                                                          \
    "  return exp(-f * f);\n"                                                                  \
    "#endif\n"                                                                                 \
    "}\n"                                                                                      \
    "#endif\n"

// The mesh programs are built per feature set (MeshPrograms): LIT (sun and ambient light), TEXTURED
// (a texture fetch; without it the texture is taken as white), SHADOWS (0 none, 1 hard, 2 soft; lit
// only), TWO_SIDED (back faces lit as seen from behind), FOG (0 off, 1 linear, 2 exponential,
// 3 exponential squared) and ADDITIVE (fades out in fog instead of turning fog-coloured). What a draw
// does not use is left out of its program rather than skipped at run time.
//
// Without shadows the sun's light is found at the corners and interpolated: the light is diffuse only,
// and over the game's meshes (smooth normals, terrain cells of tens of metres) the picture differs from
// lighting each pixel by a level of the 8-bit colour at most, for a tenth less work per frame on a
// software rasteriser. With shadows each pixel needs its own angle to the sun (the bias) anyway.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Positions are relative to the camera (see ScenePass): uModel places the mesh with the camera at the
// origin, uViewProj only turns and projects, uShadowMatrix takes eye-relative points.
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec4 vColor;
#if LIT
uniform mat3 uNormalMatrix;
#if SHADOWS
out vec3 vNormal;
#else
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // colour x intensity
uniform vec3 uAmbient;
out vec3 vLight;
#if TWO_SIDED
out vec3 vLightBack;
#endif
#endif
#endif
#if TEXTURED
uniform vec4 uUvTransform;  // xy scale, zw offset
out vec2 vUv;
#endif
#if SHADOWS
uniform mat4 uShadowMatrix;
out vec4 vShadow;
#endif
#if FOG
out vec3 vEye;  // metres from the camera
#endif
void main() {
  vec4 eye = uModel * vec4(aPosition, 1.0);
  vColor = aColor;
#if LIT && SHADOWS
  vNormal = uNormalMatrix * aNormal;
#elif LIT
  vec3 n = normalize(uNormalMatrix * aNormal);
  float ndl = dot(n, -uSunDirection);
  vLight = uAmbient + uSunColor * max(ndl, 0.0);
#if TWO_SIDED
  vLightBack = uAmbient + uSunColor * max(-ndl, 0.0);
#endif
#endif
#if TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#if SHADOWS
  vShadow = uShadowMatrix * eye;
#endif
#if FOG
  vEye = eye.xyz;
#endif
  gl_Position = uViewProj * eye;
}
)";

const char* const kMeshFragment =
    "#version 300 es\n"
    "precision highp float;\n" AL_FOG_GLSL R"(
uniform vec4 uColor;
uniform vec3 uEmission;
in vec4 vColor;
out vec4 fragColor;
#if TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#if LIT && SHADOWS
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // colour x intensity
uniform vec3 uAmbient;
in vec3 vNormal;
#elif LIT
in vec3 vLight;
#if TWO_SIDED
in vec3 vLightBack;
#endif
#endif
#if SHADOWS
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
in vec4 vShadow;

float sunVisibility(float ndl) {
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.0015 + 0.003 * (1.0 - ndl);
#if SHADOWS == 1
  float lit = texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
  float t = uShadowTexel;
  float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-t, -t), p.z - bias)) +
                      texture(uShadowMap, vec3(p.xy + vec2(t, -t), p.z - bias)) +
                      texture(uShadowMap, vec3(p.xy + vec2(-t, t), p.z - bias)) +
                      texture(uShadowMap, vec3(p.xy + vec2(t, t), p.z - bias)));
#endif
  return mix(1.0, lit, uShadowStrength);
}
#endif
#if FOG
in vec3 vEye;
#endif

void main() {
#if TEXTURED
  vec4 c = texture(uTexture, vUv) * uColor * vColor;
#else
  vec4 c = uColor * vColor;
#endif
#if LIT && SHADOWS
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float ndl = max(dot(n, -uSunDirection), 0.0);
  c.rgb *= uAmbient + uSunColor * ndl * sunVisibility(ndl);
#elif LIT && TWO_SIDED
  c.rgb *= gl_FrontFacing ? vLight : vLightBack;
#elif LIT
  c.rgb *= vLight;
#endif
  c.rgb += uEmission;
#if FOG
  float keep = fogKeep(length(vEye));
#if ADDITIVE
  c.rgb *= keep;
#else
  c.rgb = mix(uFogColor.rgb, c.rgb, keep);
#endif
#endif
  fragColor = c;
}
)";

// Reads attribute 0 alone, so a mesh needs no normals, uvs or colours here. uModel and uViewProj
// must share one origin: world matrices with a world light matrix, or eye-relative ones with an
// eye-relative matrix.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0)); }
)";

// The depth is written by the fixed pipeline; the constant colour goes nowhere when the target's
// draw buffer is GL_NONE, as in ShadowMap. GLSL ES has no default float precision in fragment
// stages, hence the precision line.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A triangle that covers the viewport at the far plane. The view ray is found at its corners and
// interpolated: from the eye-relative view (the eye at the origin) the points of the far and near
// planes are affine in the screen position for a perspective or orthographic projection, so the
// interpolated ray is the one a pixel would compute, without two matrix products per pixel.
const char* const kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProj;  // of the eye-relative view: only the view ray's direction is used
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
  vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform vec4 uSunColor;
uniform vec3 uSunDirection;  // the way the light travels
uniform float uSunCos;       // cosine of the disc's angular radius
uniform float uSunGlow;
in vec3 vRay;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vRay);
  float h = dir.y;
  // Above the horizon towards the zenith, below it towards the ground: one power of the height for
  // either side.
  bool up = h >= 0.0;
  float t = pow(abs(h), up ? 0.45 : 0.35);
  vec3 c = mix(uHorizon.rgb, up ? uZenith.rgb : uGround.rgb, up ? t : min(1.0, t));
  float toSun = dot(dir, -uSunDirection);
  float disc = smoothstep(uSunCos - 0.00015, uSunCos + 0.00015, toSun);
  // The glow's powers by multiplying: x^6 and x^48.
  float s = max(toSun, 0.0);
  float s2 = s * s;
  float s6 = s2 * s2 * s2;
  float s24 = (s6 * s6) * (s6 * s6);
  float s48 = s24 * s24;
  float glow = s48 * uSunGlow + s6 * uSunGlow * 0.25;
  c += uSunColor.rgb * uSunColor.a * (disc + glow) * step(-0.02, h);
  fragColor = vec4(c, 1.0);
}
)";

// Eye-relative like the meshes; the waves are laid out in world coordinates.
const char* const kWaterVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uCameraPosition;
out vec3 vWorld;
void main() {
  vec4 eye = uModel * vec4(aPosition, 1.0);
  vWorld = eye.xyz + uCameraPosition;
  gl_Position = uViewProj * eye;
}
)";

const char* const kWaterFragment =
    "#version 300 es\n"
    "precision highp float;\n" AL_FOG_GLSL R"(
uniform vec3 uCameraPosition;
uniform vec3 uReflection;    // background colour, darkened
uniform vec3 uRefraction;    // background colour, darkened, through the water's tint
uniform float uReflectivity;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSpecular;
uniform float uWaveStrength;
uniform float uWaveScale;
uniform float uTime;         // seconds x wave speed
in vec3 vWorld;
out vec4 fragColor;
void main() {
  vec2 p = vWorld.xz * uWaveScale;
  float t = uTime * uWaveScale;
  vec2 slope = vec2(cos(p.x * 1.0 + t * 1.3) + 0.6 * cos((p.x + p.y) * 1.7 + t * 1.9),
                    cos(p.y * 1.2 - t * 1.1) + 0.5 * cos((p.y - p.x) * 2.3 + t * 2.1));
  vec3 n = normalize(vec3(-slope.x * uWaveStrength, 1.0, -slope.y * uWaveStrength));
  vec3 eye = uCameraPosition - vWorld;
  float toEyeInverse = inversesqrt(dot(eye, eye));
  vec3 toEye = eye * toEyeInverse;
  float facing = max(dot(n, toEye), 0.0);
  // The powers by multiplying: (1 - facing)^5 for the Fresnel term, x^180 = x^128 x^32 x^16 x^4 for
  // the sun's highlight (cheaper than pow's logarithm and exponential on every pixel of the sea).
  float f = 1.0 - facing;
  float f2 = f * f;
  float fresnel = clamp((0.02 + 0.98 * (f2 * f2 * f)) * uReflectivity, 0.0, 1.0);
  vec3 c = mix(uRefraction, uReflection, fresnel);
  vec3 h = normalize(toEye - uSunDirection);
  float x = max(dot(n, h), 0.0);
  float x4 = (x * x) * (x * x);
  float x16 = (x4 * x4) * (x4 * x4);
  float x32 = x16 * x16;
  float x128 = (x32 * x32) * (x32 * x32);
  c += uSunColor * (x128 * x32 * x16 * x4) * uSunSpecular;
#if FOG
  c = mix(uFogColor.rgb, c, fogKeep(dot(eye, eye) * toEyeInverse));
#endif
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace shaders
