#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Attribute locations: 0 position, 1 normal, 2 uv,
// 3 colour.
namespace shaders {
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
}  // namespace shaders
