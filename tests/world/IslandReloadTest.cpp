// An island streamed out and in again under the game's renderer, which frees the CPU copies of what it
// uploaded: made again from parts still held (their meshes already freed) or prepared afresh, it looks
// and collides as it did.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/world/RenderedBounds.h"
#include "content/world/WorldContent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/WaterSurface.h"

namespace {

// Streams one island out and in twice, and compares picture, ray hits and bounds with those of its
// first showing. The fixture supplies a world with physics and an offscreen renderer; frame()
// steps the world and returns the picture, while probe() samples the colliders from above. The
// first return keeps the asset held, so the same parts serve again; the second lets it go and
// unloads it, so the parts are prepared anew. Bounds are compared on the first return only.
const std::string kIsland = "Pine Island";

// The defaults stand for a miss: the point stays at the origin and the name empty, so two misses
// compare equal in expectSame().
struct Hit {
    bool hit = false;
    glm::vec3 point{0.0f};
    std::string collider;
};

class IslandReload : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { WorldContent::registerAll(); }
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearRecent();
        world = std::make_unique<World>();
        world->addSystem(std::make_unique<PhysicsWorld>());
        Renderer::Options options;
        options.offscreen = true;
        options.width = 160;
        options.height = 120;
        renderer = world->addSystem(std::make_unique<Renderer>(options));
        renderer->setKeepFrames(true);
        renderer->setFreeUploadedCopies(true);
        for (const IslandData& is : WorldContent::data()->islands)
            if (is.name == kIsland) island = is;
        // A name missing from the data leaves the default island in place; failing here, in SetUp,
        // keeps the test body from running on it.
        ASSERT_EQ(island.name, kIsland);
        // The data's centre is a point on the ground plane, so its y becomes the world's z.
        centre = {island.centre.x, 0.0f, island.centre.y};
        // Looking down at the island from above its middle, with the sun low enough for shadows.
        GameObject* cam = GameObject::create("Cam");
        cam->transform()->setPosition(centre + glm::vec3(0.0f, 1800.0f, 0.0f));
        cam->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
        auto* camera = cam->addComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->farClipPlane = 4000.0f;
        GameObject* sun = GameObject::create("Sun");
        sun->transform()->setEulerAngles({50.0f, 30.0f, 0.0f});
        sun->addComponent<Light>();
    }
    void TearDown() override {
        // The world goes first: its objects may still hold the island's parts, and unloading takes
        // only what is unused.
        world.reset();
        Templates::unloadUnusedAssets();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
    }
    Image frame() {
        world->frame(1.0f / 45.0f);
        return renderer->lastFrame();
    }
    // Rays straight down over a grid across the island: where they meet what.
    std::vector<Hit> probe() const {
        std::vector<Hit> hits;
        for (int i = -4; i <= 4; ++i)
            for (int k = -4; k <= 4; ++k) {
                // Steps of 0.2 of the radius reach 0.8 along each axis. A corner ray therefore
                // lands 0.8 * 1.414 = 1.13 radii out, past the island's circle, so the 81 rays
                // cover its edge too.
                const glm::vec3 from = centre + glm::vec3(float(i), 0.0f, float(k)) * (island.radius * 0.2f) +
                                       glm::vec3(0.0f, 2000.0f, 0.0f);
                RaycastHit h;
                Hit out;
                out.hit = Physics::raycast(from, {0.0f, -1.0f, 0.0f}, h, 4000.0f);
                if (out.hit) {
                    out.point = h.point;
                    out.collider = h.collider->gameObject()->name();
                }
                hits.push_back(out);
            }
        return hits;
    }
    // Counts pixels, not channels: the first colour channel that is off by more than 1 settles the
    // pixel. Alpha is ignored.
    static int differing(const Image& a, const Image& b) {
        int n = 0;
        for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); i += 4)
            for (size_t k = 0; k < 3; ++k)
                if (std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])) > 1) {
                    ++n;
                    break;
                }
        return n;
    }
    void expectSame(const std::vector<Hit>& a, const std::vector<Hit>& b) const {
        // Fatal on purpose, since the loop indexes both lists by the first one's size.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[i].hit, b[i].hit);
            EXPECT_EQ(a[i].collider, b[i].collider);
            EXPECT_NEAR(glm::distance(a[i].point, b[i].point), 0.0f, 1e-3f);
        }
    }
    // Counts renderers, so a freed mesh shared by two of them counts twice.
    static size_t freedMeshes(GameObject* root) {
        size_t n = 0;
        for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true))
            n += r->mesh && r->mesh->freed;
        return n;
    }

    std::unique_ptr<World> world;
    // Owned by the world as one of its systems; not to be used after world.reset().
    Renderer* renderer = nullptr;
    IslandData island;
    glm::vec3 centre{0.0f};
};

}  // namespace

TEST_F(IslandReload, LooksAndCollidesTheSameFromHeldPartsAndFromAFreshBuild) {
    const std::string path = "Islands/" + kIsland;
    std::shared_ptr<TemplateAsset> asset = Templates::load(path);
    ASSERT_TRUE(asset);
    GameObject* first = Templates::instantiate(asset);
    ASSERT_TRUE(first);
    // This frame's picture is dropped and the next one kept. Both returns below do the same, so
    // the pictures compared come from the same point after instantiation.
    frame();
    const Image picture = frame();
    const std::vector<Hit> hits = probe();
    const RenderedBounds bounds = RenderedBounds::of(first);
    std::set<uint32_t> colours;
    // Packs each pixel into one number to count distinct colours: (16, 32, 48) becomes 0x102030.
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        colours.insert(uint32_t(picture.rgba[i]) << 16 | uint32_t(picture.rgba[i + 1]) << 8 |
                       picture.rgba[i + 2]);
    ASSERT_GT(colours.size(), 200u) << "the picture shows the island's ground, not a plain clear";
    int land = 0;
    // A hit at 1 m or lower does not count as land, so flat ground at sea level cannot meet the
    // threshold.
    for (const Hit& h : hits) land += h.hit && h.point.y > 1.0f;
    ASSERT_GT(land, 10) << "the rays meet the island's hills";
    // Without freed meshes here, the return from held parts would not exercise drawing without CPU
    // copies.
    EXPECT_GT(freedMeshes(first), 3u) << "the island's drawn meshes lost their CPU copies";

    // Out and in again while the asset is held: the same (freed) meshes, drawn from the renderer's copy.
    GameObject::destroy(first);
    frame();
    GameObject* second = Templates::instantiate(asset);
    frame();
    EXPECT_EQ(differing(frame(), picture), 0);
    expectSame(probe(), hits);
    const RenderedBounds again = RenderedBounds::of(second);
    // Exact equality: the bounds must not change although the meshes have lost their CPU copies.
    EXPECT_EQ(again.min, bounds.min);
    EXPECT_EQ(again.max, bounds.max);

    // Out with nothing holding it, then in again: prepared and uploaded afresh.
    GameObject::destroy(second);
    // The handle must go before the unload, or the asset would still be in use and the third
    // instance would come from the old parts.
    asset.reset();
    frame();
    Templates::unloadUnusedAssets();
    EXPECT_FALSE(Templates::held(path));
    frame();
    GameObject* third = Templates::instantiate(Templates::load(path));
    ASSERT_TRUE(third);
    frame();
    EXPECT_EQ(differing(frame(), picture), 0);
    expectSame(probe(), hits);
    EXPECT_FALSE(Log::recentContains("cannot go up again"));
}
