#pragma once
// Draws the scene for one camera: clear, shadows, opaque meshes near to far, water, sky, transparent
// meshes, text and particles far to near, then the sun's flare. The scene is gathered once a frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/GpuCache.h"
#include "platform/render/MeshPrograms.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"

class Camera;
class Component;
class GameObject;
class Light;
class MeshRenderer;
class ParticleRenderer;
struct Particle;
class WaterSurface;
class World;
struct Material;

class ScenePass {
  public:
    explicit ScenePass(GpuCache& cache);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Collects this frame's renderers, lights, water and particles.
    void gather(World& world);
    void drawCamera(Camera& camera, int screenWidth, int screenHeight, RenderStats& stats);
    // Whether the camera, drawn first, covers and clears the whole screen of `width` x `height`
    // pixels, so a clear before it would leave nothing to see.
    static bool coversScreen(const Camera& camera, int width, int height);
    // The enabled cameras of the gathered world, in depth order (kept between frames).
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // AEROLARK_PASS_TIMING=1 in the environment: every pass is waited for and timed (RenderStats).
    static bool passTiming();

  private:
    struct Item {
        glm::mat4 model{1.0f};
        const GpuMesh* gpu = nullptr;
        const MeshRenderer* renderer = nullptr;  // for its stand-ins and cull distance; none for text
        std::shared_ptr<Material> material;
        glm::vec3 worldMin{0.0f}, worldMax{0.0f};
        glm::vec3 rangeMin{0.0f}, rangeMax{0.0f};  // what its cull distances measure, in the world
        unsigned layerBit = 1;
        bool castShadows = true;
        bool receiveShadows = true;
        float sortKey = 0.0f;
        const GpuMesh* drawn = nullptr;  // this camera's choice of mesh
    };
    // A component the scene pass draws or reads, found by the last walk over the objects.
    enum class Kind { Mesh, Text, Water, Particles, Light, Camera };
    struct Drawable {
        GameObject* object;
        Component* component;
        Kind kind;
    };
    struct Water {
        WaterSurface* surface;
        unsigned layerBit;
        float height;
    };
    struct Particles {
        ParticleRenderer* renderer;
        unsigned layerBit;
    };

    // Walks the objects again when the world's objects changed (World::objectsEpoch).
    void findDrawables(World& world);
    // Milliseconds since the previous lap, after the driver finished everything so far; 0 when off.
    float passLap();
    void bindTarget(Camera& camera, int width, int height, bool& resolving);
    void resolveTarget(Camera& camera, int screenHeight);
    void clear(Camera& camera);
    // Clears the depth a camera asked to clear, if nothing has since: before the first draw that
    // tests against it.
    void clearPendingDepth();
    void setFrameUniforms(Camera& camera, bool shadows);
    // A model matrix that places the mesh relative to the camera being drawn (see viewProjectionFromEye).
    glm::mat4 fromEye(const glm::mat4& model) const;
    // Metres from the camera being drawn to the nearest point of a world box (0 inside it).
    float distanceTo(const glm::vec3& boxMin, const glm::vec3& boxMax) const;
    // Whether the item's cull distance or drawnFrom keeps it out of this camera's picture, given the
    // distance to its bounds.
    bool outOfRange(const Item& item, float nearest) const;
    // The mesh to draw for the camera at `distance` metres: the item's own or a coarser stand-in.
    const GpuMesh* levelOfDetail(const Item& item, float distance);
    // The fog mode to draw the item with: none where the fog cannot reach it.
    int fogFor(const Item& item) const;
    void drawItem(const Item& item, const GpuMesh& gpu, RenderStats& stats);
    void drawShadowCasters(Camera& camera, unsigned mask, RenderStats& stats);
    void drawSky(Camera& camera, RenderStats& stats);
    void drawWater(Camera& camera, const Water& water, RenderStats& stats);
    void drawParticles(Camera& camera, ParticleRenderer& renderer, RenderStats& stats);
    void drawFlare(Camera& camera, RenderStats& stats);
    void drawQuads(const std::vector<float>& vertices, RenderStats& stats);

    // The water program for a fog mode (0 off, 1 linear, 2 exponential, 3 exponential squared).
    ShaderProgram& water(int fog);

    GpuCache& cache_;
    MeshPrograms meshPrograms_;
    std::unique_ptr<ShaderProgram> depth_;
    std::unique_ptr<ShaderProgram> sky_;
    std::unique_ptr<ShaderProgram> waterPrograms_[4];
    std::unique_ptr<ShadowMap> shadowMap_;
    std::shared_ptr<Mesh> waterPlane_;
    std::shared_ptr<Image> softDot_;
    GLuint emptyVao_ = 0;
    GLuint dynamicVao_ = 0;
    GLuint dynamicVbo_ = 0;
    GLuint dynamicIbo_ = 0;
    size_t dynamicIndexCapacity_ = 0;
    // MSAA target, sized to the camera's viewport.
    GLuint msaaFbo_ = 0;
    GLuint msaaColor_ = 0;
    GLuint msaaDepth_ = 0;
    int msaaWidth_ = 0, msaaHeight_ = 0, msaaSamples_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    // Flare visibility per camera, from the occlusion query of an earlier frame.
    struct FlareQuery {
        GLuint query = 0;
        bool pending = false;
        bool visible = true;
    };
    std::unordered_map<const Camera*, FlareQuery> flareQueries_;

    std::chrono::steady_clock::time_point passMark_{};
    std::vector<Drawable> drawables_;
    const World* drawablesWorld_ = nullptr;
    uint64_t drawablesEpoch_ = 0;
    std::vector<Item> items_;
    std::vector<const Item*> opaque_;
    std::vector<std::pair<float, int>> transparent_;  // distance, item index (or -1 - particle index)
    // Whether GL_CULL_FACE is on, as drawItem last set it; other draws that change it clear
    // cullingKnown_.
    bool cullingOn_ = false, cullingKnown_ = false;
    // The material whose uniforms and texture drawItem last set, and the program it set them on; other
    // draws that set a mesh program's uniforms or the texture clear materialKnown_.
    const Material* lastMaterial_ = nullptr;
    const ShaderProgram* lastProgram_ = nullptr;
    bool materialKnown_ = false;
    int lastBlend_ = -1;  // the transparent pass's blend: 0 alpha, 1 additive, -1 not known
    std::vector<Water> waters_;
    std::vector<Particles> particles_;
    // The shadow map's casters this frame and those it was last drawn with (with its matrix and size).
    struct Caster {
        const GpuMesh* gpu;
        uint32_t version;  // of the mesh, so that a mesh changed in place draws again
        glm::mat4 model;
        bool operator==(const Caster& o) const {
            return gpu == o.gpu && version == o.version && model == o.model;
        }
    };
    std::vector<Caster> casters_, keptCasters_;
    glm::mat4 keptLightViewProj_{1.0f};
    int keptSize_ = 0;
    bool shadowKept_ = false;
    std::vector<Camera*> cameras_;
    std::vector<const Particle*> particleOrder_;  // drawParticles' order, kept between frames
    std::vector<float> quadVertices_;             // the dynamic quads' vertices, kept between frames
    Light* sun_ = nullptr;
    float time_ = 0.0f;
    int frameShadows_ = 0;  // shadow mode of the camera being drawn
    int frameFog_ = 0;
    bool depthClearPending_ = false;
    GLint pendingDepthRect_[4] = {0, 0, 0, 0};  // the scissor box of the pending depth clear      // fog mode
                                                // of the camera being drawn (MeshPrograms::Features::fog)
    glm::vec3 cameraPosition_{0.0f};
    glm::mat4 viewProj_{1.0f};     // the camera's, world points
    glm::mat4 eyeViewProj_{1.0f};  // the camera's, eye-relative points (what the scene draws with)
};
