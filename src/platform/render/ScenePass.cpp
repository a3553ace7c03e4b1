/*
 * Turns a world into flat draw lists once per frame, then draws them once per camera. gather()
 * must run before drawCamera(), which takes the shadow map, opaque meshes, water, sky, transparent
 * things and flare in that order. World-space boxes are tested with viewProj_, while drawing uses
 * eyeViewProj_ with models moved relative to the camera, and the two must not be mixed. The passes
 * share a record of GL state (culling, blending, last material and program) to skip repeated
 * calls, so code that changes such state must update or invalidate the record. A depth-only clear
 * can also stay pending, and whatever needs depth calls clearPendingDepth() first.
 */
#include "platform/render/ScenePass.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WaterSurface.h"

namespace {
// Interleaved layout of the dynamic quads: position 3, normal 3, uv 2, colour 4.
constexpr int kFloatsPerVertex = 12;

// Appends the 12 floats of one vertex. Callers add four per quad, going round its edge, as
// drawQuads() joins corners 0-1-2 and 0-2-3. The fixed normal just fills the layout, since these
// quads are drawn unlit.
void pushVertex(std::vector<float>& v, const glm::vec3& p, const glm::vec2& uv, const glm::vec4& c) {
    v.insert(v.end(), {p.x, p.y, p.z, 0.0f, 0.0f, -1.0f, uv.x, uv.y, c.x, c.y, c.z, c.w});
}

// A white disc with a soft edge, for particles and flares without a texture of their own.
std::shared_ptr<Image> makeSoftDot() {
    const int n = 64;
    auto img = std::make_shared<Image>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Squaring the falloff below softens the rim: halfway out, a is 0.5 and the alpha 64
            // of 255. The clamp keeps the corners, which lie farther than 1 from the centre, fully
            // transparent.
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            img->set(x, y, {255, 255, 255, uint8_t(std::round(255.0f * a * a))});
        }
    img->repeat = false;
    return img;
}

std::shared_ptr<Mesh> makeUnitPlane() {
    // One unit on a side, centred on the origin and facing up, so that the scale drawWater()
    // applies is directly the side length of the water.
    auto m = std::make_shared<Mesh>();
    m->positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    m->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->recalculateBounds();
    return m;
}
}  // namespace

ScenePass::ScenePass(GpuCache& cache) : cache_(cache) {
    depth_ = std::make_unique<ShaderProgram>("depth", shaders::kDepthVertex, shaders::kDepthFragment);
    sky_ = std::make_unique<ShaderProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    shadowMap_ = std::make_unique<ShadowMap>();
    waterPlane_ = makeUnitPlane();
    softDot_ = makeSoftDot();
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glGenBuffers(1, &dynamicIbo_);
    // The vertex array records the attribute layout and the index buffer bound below, so
    // drawQuads() needs to bind just this one object. With 48 bytes per vertex, the four
    // attributes start at bytes 0, 12, 24 and 32.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(GLuint(i));
        // GL takes the offset into the bound buffer as a pointer.
        const void* at = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
        glVertexAttribPointer(GLuint(i), sizes[i], GL_FLOAT, GL_FALSE, stride, at);
        offset += size_t(sizes[i]) * sizeof(float);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_);
    // Unbound so that a later index buffer binding cannot replace the one recorded here.
    glBindVertexArray(0);
}

ScenePass::~ScenePass() {
    // Queries are made per camera on first use in drawFlare() and kept until here. All these
    // deletions need the context that created the objects to be current.
    for (auto& [camera, q] : flareQueries_) glDeleteQueries(1, &q.query);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteBuffers(1, &dynamicVbo_);
    glDeleteBuffers(1, &dynamicIbo_);
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColor_) glDeleteRenderbuffers(1, &msaaColor_);
    if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
}

// ---------------------------------------------------------------------------------------------------
// Pass timing (a developer's measure)

bool ScenePass::passTiming() {
    // The environment is read once, at the first call; unset, empty and "0" all mean off.
    static const bool on = [] {
        const char* v = std::getenv("AEROLARK_PASS_TIMING");
        return v && *v && std::string(v) != "0";
    }();
    return on;
}

// Returns the milliseconds since the previous lap and starts the next one. Finishing the driver's
// work first charges each pass with its own cost; with timing off there is no wait and the result
// is 0.
float ScenePass::passLap() {
    if (!passTiming()) return 0.0f;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const float ms = std::chrono::duration<float, std::milli>(now - passMark_).count();
    passMark_ = now;
    return ms;
}

// ---------------------------------------------------------------------------------------------------
// Gathering

void ScenePass::findDrawables(World& world) {
    // The walk over every object and component (and its casts) runs only when objects or components
    // came, went or changed their active state since the last one.
    if (&world == drawablesWorld_ && world.objectsEpoch() == drawablesEpoch_) return;
    // The list holds plain pointers, so it is good only while the epoch stands still. The world is
    // remembered too, because two worlds could have the same epoch number.
    drawablesWorld_ = &world;
    drawablesEpoch_ = world.objectsEpoch();
    drawables_.clear();
    for (GameObject* o : world.objects()) {
        for (const auto& c : o->components()) {
            Component* component = c.get();
            // The kind found by these casts lets gather() use static casts each frame. One
            // object's components end up next to each other in the list, which gather() relies on
            // to reuse their matrix.
            Kind kind;
            if (dynamic_cast<MeshRenderer*>(component))
                kind = Kind::Mesh;
            else if (dynamic_cast<TextMesh*>(component))
                kind = Kind::Text;
            else if (dynamic_cast<WaterSurface*>(component))
                kind = Kind::Water;
            else if (dynamic_cast<ParticleRenderer*>(component))
                kind = Kind::Particles;
            else if (dynamic_cast<Light*>(component))
                kind = Kind::Light;
            else if (dynamic_cast<Camera*>(component))
                kind = Kind::Camera;
            else
                continue;
            drawables_.push_back({o, component, kind});
        }
    }
}

void ScenePass::gather(World& world) {
    // The frame starts on a cleared depth buffer (the renderer's clear or its first camera's).
    depthClearPending_ = false;
    items_.clear();
    waters_.clear();
    particles_.clear();
    cameras_.clear();
    sun_ = nullptr;
    // Unscaled time, so the water's waves do not follow the game's time scale.
    time_ = float(world.time().unscaledTime);
    findDrawables(world);
    GameObject* current = nullptr;
    bool haveModel = false;
    unsigned layerBit = 1u;
    glm::mat4 model(1.0f);
    for (const Drawable& d : drawables_) {
        GameObject* o = d.object;
        if (!o->activeInHierarchy()) continue;
        if (o != current) {
            current = o;
            haveModel = false;
            // Layers 0 to 31 map to one bit each, so layer 5 gives 32. Any other number falls back
            // to bit 0, as shifting by a negative amount or by 32 and more is undefined.
            layerBit = o->layer() >= 0 && o->layer() < 32 ? 1u << o->layer() : 1u;
        }
        // Computes the object's matrix at the first component that asks and reuses it for the rest
        // of that object. An object holding just a light or a camera never pays for it.
        auto modelMatrix = [&] {
            if (!haveModel) model = o->transform()->localToWorldMatrix();
            haveModel = true;
            return model;
        };
        Component* component = d.component;
        // Tested every frame, since the list is rebuilt on changes to objects and components and
        // not on this switch.
        if (!component->enabled() || component->isDestroyed()) continue;
        switch (d.kind) {
            case Kind::Mesh: {
                auto* r = static_cast<MeshRenderer*>(component);
                const GpuMesh* gpu = cache_.mesh(r->mesh);
                // Without a GPU mesh there is nothing to draw with in this frame; the next gather
                // asks the cache again.
                if (!gpu) break;
                Item item;
                item.model = modelMatrix();
                item.gpu = gpu;
                item.renderer = r;
                item.material = r->material;
                item.layerBit = layerBit;
                item.castShadows = r->castShadows;
                item.receiveShadows = r->receiveShadows;
                // Culling, distances and sorting all work on this world-space box, so it is
                // computed once here for every camera and for the shadow pass.
                Frustum::transformBox(item.model, gpu->boundsMin, gpu->boundsMax, item.worldMin,
                                      item.worldMax);
                if (r->hasRange()) {
                    Frustum::transformBox(item.model, r->rangeMin, r->rangeMax, item.rangeMin, item.rangeMax);
                } else {
                    item.rangeMin = item.worldMin;
                    item.rangeMax = item.worldMax;
                }
                items_.push_back(std::move(item));
                break;
            }
            case Kind::Text: {
                auto* t = static_cast<TextMesh*>(component);
                const GpuMesh* gpu = cache_.mesh(t->mesh());
                if (!gpu) break;
                // Text has no MeshRenderer, so neither distance limits nor coarser meshes apply to
                // it: outOfRange() lets it through and levelOfDetail() returns its own mesh.
                Item item;
                item.model = modelMatrix();
                item.gpu = gpu;
                item.material = t->material();
                item.layerBit = layerBit;
                item.castShadows = false;
                item.receiveShadows = false;
                Frustum::transformBox(item.model, gpu->boundsMin, gpu->boundsMax, item.worldMin,
                                      item.worldMax);
                item.rangeMin = item.worldMin;
                item.rangeMax = item.worldMax;
                items_.push_back(std::move(item));
                break;
            }
            case Kind::Water:
                waters_.push_back(
                    {static_cast<WaterSurface*>(component), layerBit, o->transform()->position().y});
                break;
            case Kind::Particles: {
                auto* p = static_cast<ParticleRenderer*>(component);
                if (!p->particles.empty()) particles_.push_back({p, layerBit});
                break;
            }
            case Kind::Light:
                // The first enabled light on an active object becomes the sun; later ones are
                // ignored.
                if (!sun_) sun_ = static_cast<Light*>(component);
                break;
            case Kind::Camera:
                cameras_.push_back(static_cast<Camera*>(component));
                break;
        }
    }
    // In depth order, as Camera::allCameras gives them.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

// ---------------------------------------------------------------------------------------------------
// One camera

void ScenePass::drawCamera(Camera& camera, int screenWidth, int screenHeight, RenderStats& stats) {
    const Rect r = camera.pixelRect();
    if (r.width < 1.0f || r.height < 1.0f) return;
    targetWidth_ = screenWidth;
    targetHeight_ = screenHeight;
    const unsigned mask = camera.cullingMask;
    // The first matrix takes world positions and serves culling and the flare's position. The
    // second takes positions relative to the camera and serves drawing, where large world
    // coordinates would cost precision.
    viewProj_ = camera.viewProjectionMatrix();
    eyeViewProj_ = camera.viewProjectionFromEye();
    cameraPosition_ = camera.transform()->position();
    const Frustum frustum(viewProj_);
    stats.passTiming = passTiming();
    // The result is dropped on purpose: this lap only sets the mark, so that work from before this
    // camera is not counted as shadow time.
    passLap();
    clearPendingDepth();  // an earlier camera's, before this one draws over it

    // 1. The sun's shadow map, over the near part of this camera's view.
    const bool shadows = GraphicsQuality::shadows != ShadowQuality::Disable && sun_ &&
                         sun_->shadows != Light::Shadows::None && sun_->intensity > 0.0f &&
                         !camera.orthographic;
    // Comes before bindTarget(), which then sets the framebuffer, viewport and scissor box for the
    // picture, and before setFrameUniforms(), which reads the fitted shadow matrix.
    if (shadows) drawShadowCasters(camera, mask, stats);
    stats.shadowMs += passLap();

    // 2. Target, clear, shared uniforms.
    bool resolving = false;
    // Has to precede clear(), which is confined to this camera's rectangle by the scissor box set
    // here.
    bindTarget(camera, screenWidth, screenHeight, resolving);
    clear(camera);
    setFrameUniforms(camera, shadows);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the z flip of the view turns outward-facing triangles clockwise on screen

    // 3. Opaque meshes near to far (cheaper for the depth test), then water.
    // Kept between frames, so a frame allocates nothing here.
    std::vector<const Item*>& opaque = opaque_;
    std::vector<std::pair<float, int>>& transparent = transparent_;
    opaque.clear();
    transparent.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!(item.layerBit & mask)) continue;
        if (!frustum.intersects(item.worldMin, item.worldMax)) {
            stats.culled++;
            continue;
        }
        // Distance to the nearest point of the bounds (0 inside them).
        const float nearest = distanceTo(item.worldMin, item.worldMax);
        if (outOfRange(item, nearest)) {
            stats.culled++;
            continue;
        }
        // Chosen anew for each camera, as the same item may be near one and far from another. It
        // is stored in the item because drawing happens after the lists are sorted.
        items_[i].drawn = levelOfDetail(item, nearest);
        // Sorting goes by the centre of the bounds, while ranges and detail go by the nearest
        // point: several large boxes around the camera would all have a nearest distance of 0 and
        // no order.
        const float d = glm::length((item.worldMin + item.worldMax) * 0.5f - cameraPosition_);
        if (item.material && item.material->transparent) {
            transparent.push_back({d, int(i)});
        } else {
            items_[i].sortKey = d;
            // Pointers into items_ stay good here because nothing is added to it until the next
            // gather().
            opaque.push_back(&item);
        }
    }
    std::sort(opaque.begin(), opaque.end(),
              [](const Item* a, const Item* b) { return a->sortKey < b->sortKey; });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    // Other passes may have switched culling since the record was made, so the first item sets it
    // regardless.
    cullingKnown_ = false;
    if (!opaque.empty()) clearPendingDepth();
    materialKnown_ = false;
    for (const Item* item : opaque) drawItem(*item, *item->drawn, stats);
    stats.opaqueMs += passLap();
    for (const Water& w : waters_)
        if (w.layerBit & mask) drawWater(camera, w, stats);
    stats.waterMs += passLap();

    // 4. The sky behind everything drawn so far.
    if (camera.clearFlags == Camera::ClearFlags::Skybox && RenderSettings::skybox) drawSky(camera, stats);
    stats.skyMs += passLap();

    // 5. Transparent meshes, text and particles, far to near.
    for (size_t i = 0; i < particles_.size(); ++i) {
        if (!(particles_[i].layerBit & mask)) continue;
        const float d = glm::length(particles_[i].renderer->transform()->position() - cameraPosition_);
        // One list orders meshes and particle systems together, with the sign telling them apart:
        // mesh 3 is stored as 3, particle system 0 as -1 and system 2 as -3, which -1 - index
        // turns back into 2. A system is placed as a whole, by its object's position.
        transparent.push_back({d, -1 - int(i)});
    }
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    glEnable(GL_BLEND);
    // Transparent things are tested against the opaque depth but write none, so that one of them
    // does not cut a hole in another drawn after it.
    glDepthMask(GL_FALSE);
    // Over a depth buffer still to be cleared, and with nothing writing depth, every fragment would
    // pass the test: it is left off, and so is the clear.
    const bool depthFree = depthClearPending_;
    if (depthFree) glDisable(GL_DEPTH_TEST);
    lastBlend_ = -1;
    // Forgotten because the water and sky passes have put other programs in use since the last
    // opaque item.
    materialKnown_ = false;
    for (const auto& [distance, index] : transparent) {
        if (index >= 0) {
            // The material is present here: items without one were put in the opaque list.
            const Item& item = items_[size_t(index)];
            // Set again only when it changes (particles set their own, so it is not known after them).
            const int blend = item.material->additive ? 1 : 0;
            if (blend != lastBlend_) {
                // With alpha 0.25, a colour of 0.8 over 0.4 gives 0.2 + 0.4 = 0.6 when additive
                // and 0.2 + 0.3 = 0.5 when blended. Additive drawing leaves the target's alpha as
                // it was.
                if (blend)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                lastBlend_ = blend;
            }
            drawItem(item, *item.drawn, stats);
        } else {
            drawParticles(camera, *particles_[size_t(-1 - index)].renderer, stats);
            lastBlend_ = -1;
        }
    }

    if (depthFree) glEnable(GL_DEPTH_TEST);

    // 6. The sun's flare over the picture.
    if (sun_ && sun_->flare && !camera.orthographic) drawFlare(camera, stats);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Last of the drawing, as anything drawn into the multisampled target after this copy would
    // not reach the screen.
    if (resolving) resolveTarget(camera, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    stats.transparentMs += passLap();
    stats.cameras++;
}

void ScenePass::bindTarget(Camera& camera, int width, int height, bool& resolving) {
    const Rect r = camera.pixelRect();
    // Rounded to the nearest pixel, with x, y, width and height each on its own. resolveTarget()
    // repeats the same rounding, and the two must stay in step or the copy would miss a row or
    // column.
    const int vx = int(std::lround(r.x)), vy = int(std::lround(r.y));
    const int vw = int(std::lround(r.width)), vh = int(std::lround(r.height));
    int samples = GraphicsQuality::antiAliasing;
    // Cameras that keep the picture below them draw straight into it.
    resolving = samples > 1 && camera.allowMSAA &&
                (camera.clearFlags == Camera::ClearFlags::Skybox ||
                 camera.clearFlags == Camera::ClearFlags::SolidColor);
    if (resolving) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Asking for 8 samples on a driver that offers 4 gives 4; if one or none is left, the
        // camera draws straight to the screen.
        samples = std::min(samples, int(maxSamples));
        if (samples <= 1) resolving = false;
    }
    // Storage is remade only when the screen size or sample count changes, since reallocating it
    // for each camera would be costly.
    if (resolving && (msaaWidth_ != width || msaaHeight_ != height || msaaSamples_ != samples)) {
        if (!msaaFbo_) {
            glGenFramebuffers(1, &msaaFbo_);
            glGenRenderbuffers(1, &msaaColor_);
            glGenRenderbuffers(1, &msaaDepth_);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        msaaWidth_ = width;
        msaaHeight_ = height;
        msaaSamples_ = samples;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // A count of 0 matches no later request, so the next camera that wants multisampling
            // tries again, while this one draws straight to the screen.
            msaaSamples_ = 0;
            resolving = false;
        }
    }
    // The MSAA target is screen-sized so the resolve copies rectangles of equal place and size.
    glBindFramebuffer(GL_FRAMEBUFFER, resolving ? msaaFbo_ : 0);
    glViewport(vx, vy, vw, vh);
    // The viewport does not limit glClear, but the scissor box does; without it, a camera covering
    // part of the screen would clear all of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
}

void ScenePass::resolveTarget(Camera& camera, int screenHeight) {
    const Rect r = camera.pixelRect();
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    const int x1 = x0 + int(std::lround(r.width)), y1 = y0 + int(std::lround(r.height));
    // A blit is cut by the scissor box as well. Colour alone is copied, so the screen's own depth
    // buffer does not receive this camera's depth.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Rebinds reading and drawing together, so that later pixel reads come from the screen and not
    // from the multisampled target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ScenePass::clearPendingDepth() {
    if (!depthClearPending_) return;
    depthClearPending_ = false;
    // On the screen's own buffer (a camera that clears only depth never draws through the MSAA
    // target), within the scissor box of the camera that asked.
    GLint framebuffer = 0, box[4];
    // This can be called in the middle of another camera's setup or with another target bound, so
    // the framebuffer and scissor state are saved here and put back below.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pendingDepthRect_[0], pendingDepthRect_[1], pendingDepthRect_[2], pendingDepthRect_[3]);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissor) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(framebuffer));
}

bool ScenePass::coversScreen(const Camera& camera, int width, int height) {
    const Rect r = camera.pixelRect();
    const bool whole = std::lround(r.x) <= 0 && std::lround(r.y) <= 0 &&
                       std::lround(r.x + r.width) >= width && std::lround(r.y + r.height) >= height;
    // A camera drawing through the MSAA target leaves the screen's own depth buffer as it found it.
    const bool multisampled = GraphicsQuality::antiAliasing > 1 && camera.allowMSAA;
    const bool clears = camera.clearFlags == Camera::ClearFlags::Skybox ||
                        camera.clearFlags == Camera::ClearFlags::SolidColor;
    return whole && clears && !multisampled;
}

void ScenePass::clear(Camera& camera) {
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const glm::vec4 bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Skybox:
            // The sky is drawn over every pixel the scene leaves, so only the depth needs clearing.
            if (RenderSettings::skybox) {
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            }
            [[fallthrough]];
        case Camera::ClearFlags::SolidColor:
            glClearColor(bg.x, bg.y, bg.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Depth:
            // Left until something draws against it: a camera of transparent things only (the game's
            // controls over the scene) never needs it.
            depthClearPending_ = true;
            // The rectangle is kept because the clear may run after a later camera has set its own
            // scissor box. drawCamera() settles a pending clear before it starts, so one slot is
            // enough.
            glGetIntegerv(GL_SCISSOR_BOX, pendingDepthRect_);
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }
}

void ScenePass::setFrameUniforms(Camera& camera, bool shadows) {
    MeshPrograms::FrameUniforms f;
    f.viewProj = eyeViewProj_;
    f.sunDirection = sun_ ? sun_->direction() : glm::vec3(0, -1, 0);
    // Without a sun the colour is black, so the direction chosen above has no effect on the
    // lighting; a negative intensity counts as 0.
    f.sunColor = sun_ ? glm::vec3(sun_->color) * std::max(sun_->intensity, 0.0f) : glm::vec3(0.0f);
    f.ambient = glm::vec3(RenderSettings::ambientLight);
    f.fogColor = RenderSettings::fogColor;
    f.fogParams = glm::vec3(RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                            RenderSettings::fogEndDistance);
    f.shadowStrength = sun_ ? std::clamp(sun_->shadowStrength, 0.0f, 1.0f) : 0.0f;
    f.shadowTexel = shadowMap_->texel();
    // Meshes are drawn in positions relative to the camera, but the shadow map was fitted in world
    // space, so the camera's position is added back before its matrix applies.
    const glm::mat4 eyeToWorld = glm::translate(glm::mat4(1.0f), cameraPosition_);
    f.shadowMatrix = shadowMap_->shadowMatrix() * eyeToWorld;
    meshPrograms_.setFrame(f);
    // 0 is no fog, 1 linear, 2 exponential and 3 exponential squared: the enum counts from 0, and
    // the added 1 frees 0 for "off". fogFor() and water() depend on these numbers.
    frameFog_ = RenderSettings::fog ? int(RenderSettings::fogMode) + 1 : 0;
    // 0 is none, 1 hard and 2 soft shadows. Soft ones need both the quality setting and the light
    // to ask for them.
    frameShadows_ =
        !shadows                                                                                    ? 0
        : (GraphicsQuality::shadows == ShadowQuality::All && sun_->shadows == Light::Shadows::Soft) ? 2
                                                                                                    : 1;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    // Back to unit 0, where the later texture bindings are meant to go; left on unit 1, they would
    // replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

ShaderProgram& ScenePass::water(int fog) {
    // Each fog mode has its own program, compiled the first time it is needed. The program is left
    // in use, so the caller can set its uniforms straight away.
    std::unique_ptr<ShaderProgram>& p = waterPrograms_[std::clamp(fog, 0, 3)];
    if (!p)
        p = std::make_unique<ShaderProgram>("water", shaders::kWaterVertex, shaders::kWaterFragment,
                                            "#define FOG " + std::to_string(std::clamp(fog, 0, 3)) + "\n");
    p->use();
    return *p;
}

// Takes the gap along each axis, with 0 where the camera lies between the two faces. For a box
// from 0 to 2 on every axis and a camera at (5, 1, 6), the gaps are 3, 0 and 4 and the distance is
// 5.
float ScenePass::distanceTo(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
    return glm::length(
        glm::max(glm::max(boxMin - cameraPosition_, cameraPosition_ - boxMax), glm::vec3(0.0f)));
}

bool ScenePass::outOfRange(const Item& item, float nearest) const {
    const MeshRenderer* r = item.renderer;
    if (!r || (r->cullDistance <= 0.0f && r->drawnFrom <= 0.0f)) return false;
    const float range = r->hasRange() ? distanceTo(item.rangeMin, item.rangeMax) : nearest;
    return (r->cullDistance > 0.0f && range > r->cullDistance) || range < r->drawnFrom;
}

glm::mat4 ScenePass::fromEye(const glm::mat4& model) const {
    // Only the translation moves: the difference of two nearby large coordinates is exact in float,
    // where a product with a matrix holding them is not.
    glm::mat4 m = model;
    // An object at x = 20001.5 seen from x = 20000 gets a translation of 1.5, with rotation and
    // scale unchanged. The result belongs with eyeViewProj_; with viewProj_, the camera's position
    // would be taken off twice.
    m[3] = glm::vec4(glm::vec3(model[3]) - cameraPosition_, model[3].w);
    return m;
}

int ScenePass::fogFor(const Item& item) const {
    // Linear fog leaves everything nearer than its start as it is: an item wholly within it (its
    // farthest corner) is drawn without the fog's arithmetic, to the same picture.
    if (frameFog_ != 1) return frameFog_;
    // The larger offset on each axis leads to the farthest corner: for a box from x = 10 to 20 and
    // a camera at 12, the offsets are 2 and 8, so 8 counts.
    const glm::vec3 farthest =
        glm::max(glm::abs(item.worldMin - cameraPosition_), glm::abs(item.worldMax - cameraPosition_));
    const float clear = std::min(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
    return glm::length(farthest) <= clear ? 0 : frameFog_;
}

// Walks the list while its distances are reached and keeps the last entry that has a GPU mesh.
// With entries at 100 and 300, a distance of 250 picks the first and 300 the second. An entry that
// is not ready leaves the finer mesh in place, and the loop's early exit needs the list in
// increasing distance.
const GpuMesh* ScenePass::levelOfDetail(const Item& item, float distance) {
    if (!item.renderer) return item.gpu;
    const GpuMesh* chosen = item.gpu;
    for (const MeshRenderer::Lod& lod : item.renderer->lods) {
        if (distance < lod.fromDistance) break;
        if (const GpuMesh* gpu = cache_.mesh(lod.mesh)) chosen = gpu;
    }
    return chosen;
}

void ScenePass::drawItem(const Item& item, const GpuMesh& gpu, RenderStats& stats) {
    // Static so that its address stays the same, which lets a run of items without a material be
    // recognised as sharing one.
    static const Material kDefault;
    const Material& m = item.material ? *item.material : kDefault;
    const GLuint texture = cache_.texture(m.mainTexture);
    MeshPrograms::Features features;
    features.lit = m.lit;
    // When the cache answers with its plain white texture, the variant without texture sampling
    // gives the same picture for less work.
    features.textured = texture != cache_.whiteTexture();
    features.additive = m.transparent && m.additive;
    features.twoSided = m.doubleSided;
    features.shadows = item.receiveShadows && m.lit ? frameShadows_ : 0;
    features.fog = fogFor(item);
    ShaderProgram& program = meshPrograms_.use(features);
    program.set("uModel", fromEye(item.model));
    const glm::mat3 linear(item.model);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: stretching x by
    // 2 turns a normal of (1, 1, 0) towards (0.5, 1, 0), not (2, 1, 0).
    if (m.lit) program.set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    // The material's uniforms and texture stay from the draw before when it drew the same material
    // with the same program (a frame does not change materials; parts and cells of an island share
    // theirs). Draws that set the program's uniforms or the texture otherwise clear materialKnown_.
    if (!materialKnown_ || &m != lastMaterial_ || &program != lastProgram_) {
        program.set("uColor", m.color);
        program.set("uEmission", m.emission);
        if (features.textured) {
            program.set("uUvTransform", glm::vec4(m.mainTextureScale, m.mainTextureOffset));
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        // Material and program are remembered together, because uniform values belong to a
        // program: the same material under another fog or shadow variant has to be set again.
        lastMaterial_ = &m;
        lastProgram_ = &program;
        materialKnown_ = true;
    }
    // Face culling changes only between one-sided and two-sided materials (glCullFace stays GL_BACK).
    const bool cull = !m.doubleSided;
    if (cull != cullingOn_ || !cullingKnown_) {
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        cullingOn_ = cull;
        cullingKnown_ = true;
    }
    // A mirroring scale turns the winding over.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    if (mirrored) glFrontFace(GL_CCW);
    GpuCache::bind(gpu);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr);
    // Put back at once, since the other draws count on clockwise fronts and do not set the winding
    // themselves.
    if (mirrored) glFrontFace(GL_CW);
    stats.drawCalls++;
    stats.triangles += gpu.indexCount / 3;
}

void ScenePass::drawShadowCasters(Camera& camera, unsigned mask, RenderStats& stats) {
    // The near plane plus 1 is a floor that keeps the slice from collapsing: with near 0.3 and a
    // shadow distance of 0, it ends at 1.3. With a distance of 150 and a far plane at 5000, it
    // ends at 150.
    const float shadowFar =
        std::min(camera.farClipPlane, std::max(GraphicsQuality::shadowDistance, camera.nearClipPlane + 1.0f));
    const glm::mat4 slice =
        glm::perspective(glm::radians(camera.fieldOfView), camera.aspect(), camera.nearClipPlane, shadowFar) *
        camera.worldToCameraMatrix();
    const int size = GraphicsQuality::shadowMapSize();
    const glm::mat4 lightViewProj = shadowMap_->fit(size, sun_->direction(), glm::inverse(slice));
    // Casters are tested against the light's volume and not the camera's, as something outside the
    // picture can still throw its shadow into it.
    const Frustum lightFrustum(lightViewProj);
    casters_.clear();
    for (const Item& item : items_) {
        if (!item.castShadows || !(item.layerBit & mask)) continue;
        // Transparent and unlit materials cast nothing. An item without a material counts as
        // opaque and lit, so it does cast.
        if (item.material && (item.material->transparent || !item.material->lit)) continue;
        if (!lightFrustum.intersects(item.worldMin, item.worldMax)) continue;
        // What the camera does not draw casts no shadow either (a far stand-in near, small things far).
        if (outOfRange(item, distanceTo(item.worldMin, item.worldMax))) continue;
        // The version tells an edited mesh from the one drawn before, even when its GPU mesh has
        // the same address.
        const uint32_t version = item.renderer && item.renderer->mesh ? item.renderer->mesh->version : 0;
        casters_.push_back({item.gpu, version, item.model});
    }
    // The map as it stands is right while the light's matrix and every caster (mesh and pose) are
    // those it was drawn with: an aircraft standing still, a paused game.
    if (shadowKept_ && size == keptSize_ && lightViewProj == keptLightViewProj_ && casters_ == keptCasters_)
        return;
    shadowMap_->begin();
    depth_->use();
    depth_->set("uViewProj", lightViewProj);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // With culling off, both sides of a surface cast, so open or single-sided meshes still throw a
    // shadow from either direction.
    glDisable(GL_CULL_FACE);
    cullingOn_ = false;
    cullingKnown_ = true;
    for (const Caster& c : casters_) {
        depth_->set("uModel", c.model);
        glBindVertexArray(c.gpu->vao);
        glDrawElements(GL_TRIANGLES, c.gpu->indexCount, c.gpu->indexType, nullptr);
        stats.drawCalls++;
    }
    shadowMap_->end();
    // Swapping keeps the drawn list for the next comparison and hands the old storage back for
    // reuse. One map is remembered, so cameras with different views replace each other's.
    std::swap(casters_, keptCasters_);
    keptLightViewProj_ = lightViewProj;
    keptSize_ = size;
    shadowKept_ = true;
}

void ScenePass::drawSky(Camera& camera, RenderStats& stats) {
    clearPendingDepth();
    const SkyMaterial& s = *RenderSettings::skybox;
    sky_->use();
    // In camera-relative space the eye is the origin, so a screen point taken back through this
    // matrix is directly a viewing direction.
    sky_->set("uInverseViewProj", glm::inverse(eyeViewProj_));
    sky_->set("uZenith", s.zenithColor);
    sky_->set("uHorizon", s.horizonColor);
    sky_->set("uGround", s.groundColor);
    sky_->set("uSunColor", sun_ ? s.sunColor : glm::vec4(0.0f));
    sky_->set("uSunDirection", sun_ ? sun_->direction() : glm::vec3(0, -1, 0));
    // The size is an angle across the disc in degrees, so half of it is the radius: a size of 2
    // compares against cos 1°, about 0.99985. The lower limit keeps the disc from vanishing.
    sky_->set("uSunCos", std::cos(glm::radians(std::max(s.sunSize, 0.01f) * 0.5f)));
    sky_->set("uSunGlow", s.sunGlow);
    // The sky must leave the depth buffer as it is: the flare's visibility test relies on open sky
    // still having the cleared depth.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    cullingOn_ = false;
    cullingKnown_ = true;
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    stats.drawCalls++;
}

void ScenePass::drawWater(Camera& camera, const Water& w, RenderStats& stats) {
    clearPendingDepth();
    const WaterSurface& s = *w.surface;
    const GpuMesh* gpu = cache_.mesh(waterPlane_);
    glm::vec3 centre = w.surface->transform()->position();
    // Moves the plane sideways with the camera but keeps its height, so the water's edge stays
    // equally far off wherever the camera goes.
    if (s.followCamera) {
        centre.x = cameraPosition_.x;
        centre.z = cameraPosition_.z;
    }
    const glm::mat4 model =
        glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(s.size, 1.0f, s.size));
    // What the water's reflection and refraction cameras would clear to: the viewing camera's
    // background, darkened towards night.
    const float keep = 1.0f - WaterSurface::darkness();
    const glm::vec3 background = glm::vec3(camera.backgroundColor) * keep;
    ShaderProgram& p = water(frameFog_);
    // Water has its own programs, which meshPrograms_.setFrame() does not reach, so the camera,
    // sun and fog values are set again here.
    p.set("uViewProj", eyeViewProj_);
    p.set("uCameraPosition", cameraPosition_);
    p.set("uSunDirection", sun_ ? sun_->direction() : glm::vec3(0, -1, 0));
    p.set("uSunColor", sun_ ? glm::vec3(sun_->color) * std::max(sun_->intensity, 0.0f) : glm::vec3(0.0f));
    p.set("uFogColor", RenderSettings::fogColor);
    p.set("uFogParams", glm::vec3(RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                                  RenderSettings::fogEndDistance));
    p.set("uModel", fromEye(model));
    p.set("uReflection", background);
    p.set("uRefraction", background * glm::vec3(s.waterColor));
    p.set("uReflectivity", s.reflectivity);
    p.set("uSunSpecular", s.sunSpecular * keep);
    p.set("uWaveStrength", s.waveStrength);
    p.set("uWaveScale", s.waveScale);
    p.set("uTime", time_ * s.waveSpeed);
    glDisable(GL_CULL_FACE);
    cullingOn_ = false;
    cullingKnown_ = true;
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, gpu->indexType, nullptr);
    stats.drawCalls++;
    stats.triangles += gpu->indexCount / 3;
}

void ScenePass::drawQuads(const std::vector<float>& vertices, RenderStats& stats) {
    const size_t quads = vertices.size() / (kFloatsPerVertex * 4);
    if (quads == 0) return;
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    // Replacing the whole buffer lets the driver supply fresh storage while the GPU may still be
    // reading the previous quads.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // The index pattern is the same for every quad, so the buffer is rebuilt only to grow, at
    // least doubling. From 10 quads (60 indices), a request for 11 needs 66 and gets 120, enough
    // for 20.
    if (quads * 6 > dynamicIndexCapacity_) {
        dynamicIndexCapacity_ = std::max(quads * 6, dynamicIndexCapacity_ * 2);
        std::vector<uint32_t> indices;
        indices.reserve(dynamicIndexCapacity_);
        for (uint32_t q = 0; q < dynamicIndexCapacity_ / 6; ++q)
            indices.insert(indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q, 4 * q + 2, 4 * q + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    stats.drawCalls++;
    stats.triangles += int(quads * 2);
}

void ScenePass::drawParticles(Camera& camera, ParticleRenderer& renderer, RenderStats& stats) {
    const glm::vec3 right = camera.transform()->right();
    const glm::vec3 up = camera.transform()->up();
    // Kept between frames, as the vertices below, so that a frame allocates nothing here.
    std::vector<const Particle*>& order = particleOrder_;
    order.clear();
    for (const Particle& p : renderer.particles) order.push_back(&p);
    // Blended particles need far-to-near order, whereas added light sums to the same result in any
    // order, so additive ones skip the sort. Squared distances order the same way without a root.
    if (!renderer.additive) {
        std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
            return glm::dot(a->position - cameraPosition_, a->position - cameraPosition_) >
                   glm::dot(b->position - cameraPosition_, b->position - cameraPosition_);
        });
    }
    glm::vec3 tint(1.0f);
    if (renderer.lit)
        tint = glm::vec3(RenderSettings::ambientLight) +
               (sun_ ? glm::vec3(sun_->color) * std::max(sun_->intensity, 0.0f) * 0.6f : glm::vec3(0.0f));
    std::vector<float>& v = quadVertices_;
    v.clear();
    for (const Particle* p : order) {
        const float half = p->size * 0.5f;
        const float a = glm::radians(p->rotation);
        // Clockwise on screen for a positive rotation.
        const glm::vec3 rx = (right * std::cos(a) - up * std::sin(a)) * half;
        const glm::vec3 ry = (up * std::cos(a) + right * std::sin(a)) * half;
        const glm::vec4 c(glm::vec3(p->color) * tint, p->color.w);
        pushVertex(v, p->position - rx - ry, {0, 0}, c);
        pushVertex(v, p->position - rx + ry, {0, 1}, c);
        pushVertex(v, p->position + rx + ry, {1, 1}, c);
        pushVertex(v, p->position + rx - ry, {1, 0}, c);
    }
    MeshPrograms::Features features;
    features.lit = false;
    features.additive = renderer.additive;
    features.fog = frameFog_;
    ShaderProgram& program = meshPrograms_.use(features);
    // The uniforms and texture set below replace those of the last mesh material, so the next mesh
    // has to set its own again.
    materialKnown_ = false;
    program.set("uModel", fromEye(glm::mat4(1.0f)));  // the vertices are world points
    program.set("uColor", glm::vec4(1.0f));
    program.set("uEmission", glm::vec3(0.0f));
    program.set("uUvTransform", glm::vec4(1, 1, 0, 0));
    if (renderer.additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, cache_.texture(renderer.texture ? renderer.texture : softDot_));
    glDisable(GL_CULL_FACE);
    cullingOn_ = false;
    cullingKnown_ = true;
    drawQuads(v, stats);
    stats.particles += int(order.size());
}

void ScenePass::drawFlare(Camera& camera, RenderStats& stats) {
    clearPendingDepth();
    const Rect r = camera.pixelRect();
    // The light's direction points away from the sun, so the sun lies the opposite way. Half the
    // far distance keeps the point within the view's depth range.
    const glm::vec3 sunPoint = cameraPosition_ - sun_->direction() * (camera.farClipPlane * 0.5f);
    const glm::vec4 clip = viewProj_ * glm::vec4(sunPoint, 1.0f);
    // A w of 0 or less means the sun is beside or behind the camera, where the division would
    // mirror it into the picture.
    if (clip.w <= 0.0f) return;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    if (std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) return;

    // Visibility comes from an occlusion query of an earlier frame: a few pixels at the sun, behind
    // everything, pass only where nothing opaque covers the sun.
    FlareQuery& q = flareQueries_[&camera];
    if (!q.query) glGenQueries(1, &q.query);
    // The result is polled, not waited for, as waiting would stall the frame. Until it arrives,
    // the last known visibility stands and no new query is started.
    if (q.pending) {
        GLuint available = 0;
        glGetQueryObjectuiv(q.query, GL_QUERY_RESULT_AVAILABLE, &available);
        if (available) {
            GLuint passed = 0;
            glGetQueryObjectuiv(q.query, GL_QUERY_RESULT, &passed);
            q.visible = passed != 0;
            q.pending = false;
        }
    }
    // Unfogged and additive: the occlusion test draws no colour, the flare adds light over the picture.
    MeshPrograms::Features features;
    features.lit = false;
    features.additive = true;
    ShaderProgram& program = meshPrograms_.use(features);
    materialKnown_ = false;
    program.set("uModel", glm::mat4(1.0f));
    program.set("uEmission", glm::vec3(0.0f));
    program.set("uUvTransform", glm::vec4(1, 1, 0, 0));
    program.set("uColor", glm::vec4(1.0f));
    glDisable(GL_CULL_FACE);
    cullingOn_ = false;
    cullingKnown_ = true;
    if (!q.pending) {
        // The picture is 2 units wide here, so 4 / width reaches 2 pixels to each side: a square
        // of about 4 by 4 pixels around the sun.
        const float px = 2.0f / std::max(r.width, 1.0f) * 2.0f, py = 2.0f / std::max(r.height, 1.0f) * 2.0f;
        // Just in front of the cleared depth, so the square passes where nothing has written depth
        // and fails behind nearly anything that has.
        const float z = 0.99999f;
        std::vector<float>& v = quadVertices_;
        v.clear();
        pushVertex(v, {ndc.x - px, ndc.y - py, z}, {0, 0}, glm::vec4(1));
        pushVertex(v, {ndc.x - px, ndc.y + py, z}, {0, 1}, glm::vec4(1));
        pushVertex(v, {ndc.x + px, ndc.y + py, z}, {1, 1}, glm::vec4(1));
        pushVertex(v, {ndc.x + px, ndc.y - py, z}, {1, 0}, glm::vec4(1));
        // The corners are already in normalised screen coordinates, so the identity leaves them
        // where they are.
        program.set("uViewProj", glm::mat4(1.0f));
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_DEPTH_TEST);
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, q.query);
        drawQuads(v, stats);
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        q.pending = true;
    }
    if (!q.visible) {
        // Meshes and particles can share this program and do not set uViewProj per draw, so it is
        // put back on both ways out.
        program.set("uViewProj", eyeViewProj_);
        return;
    }

    const LensFlare& flare = *sun_->flare;
    // From the range -1..1 to pixels from the viewport's bottom left: (0.5, 0) in 1280 x 720
    // becomes (960, 360).
    const glm::vec2 sunPixel = (ndc + 1.0f) * 0.5f * glm::vec2(r.width, r.height);
    const glm::vec2 centre = glm::vec2(r.width, r.height) * 0.5f;
    // Fades out as the sun leaves the picture.
    const float edge = std::clamp((1.2f - std::max(std::abs(ndc.x), std::abs(ndc.y))) / 0.2f, 0.0f, 1.0f);
    const float strength = flare.brightness * std::min(sun_->intensity, 1.0f) * edge;
    std::vector<float>& v = quadVertices_;
    v.clear();
    for (const LensFlare::Element& e : flare.elements) {
        // Position 0 sits on the sun, 1 at the centre and 2 mirrored across it: with the sun at x
        // = 960 and the centre at 640, position 2 lands on 320.
        const glm::vec2 p = sunPixel + (centre - sunPixel) * e.position;
        // Sizes are fractions of the viewport's height: 0.1 of 720 rows is a square of 72 pixels,
        // half of it 36.
        const float half = e.size * r.height * 0.5f;
        const glm::vec4 c(glm::vec3(e.color) * glm::vec3(sun_->color), e.color.w * strength);
        pushVertex(v, {p.x - half, p.y - half, 0}, {0, 0}, c);
        pushVertex(v, {p.x - half, p.y + half, 0}, {0, 1}, c);
        pushVertex(v, {p.x + half, p.y + half, 0}, {1, 1}, c);
        pushVertex(v, {p.x + half, p.y - half, 0}, {1, 0}, c);
    }
    program.set("uViewProj", glm::ortho(0.0f, r.width, 0.0f, r.height, -1.0f, 1.0f));
    // The flare lies over the whole picture, so the depth test is off for it and restored after
    // the draw.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, cache_.texture(flare.texture ? flare.texture : softDot_));
    drawQuads(v, stats);
    glEnable(GL_DEPTH_TEST);
    program.set("uViewProj", eyeViewProj_);
}
