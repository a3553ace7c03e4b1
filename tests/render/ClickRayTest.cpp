// The click ray: from a camera through a screen point, against the UI's own collision world for the
// UI camera and against the physics world for any other camera.
#include "RenderFixture.h"

#include "platform/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ScreenLocator.h"

namespace {

class ClickRay : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        world->addSystem(std::make_unique<PhysicsWorld>());
    }
    GameObject* boxAt(const std::string& name, glm::vec3 position, bool ui) {
        GameObject* o = GameObject::create(name);
        if (ui) o->setLayer("UI");
        o->transform()->setPosition(position);
        o->addComponent<BoxCollider>(glm::vec3(1.0f));
        return o;
    }
};

TEST_F(ClickRay, TheUiCameraRayHitsTheFirstUiColliderAlongItAndNamesIt) {
    Camera* ui = makeCamera("UICamera", {0, 0, -10});
    ui->orthographic = true;
    ui->orthographicSize = 5.0f;
    boxAt("Back", {2, 1, 3}, true);
    boxAt("Front", {2, 1, 1}, true);
    boxAt("Elsewhere", {-3, -2, 0}, true);
    boxAt("World", {2, 1, -2}, false);  // nearer still, but not a UI collider
    world->frame(1.0f / 45.0f);

    // The screen point above (2, 1): 12 pixels a unit from the centre, y up.
    const glm::vec2 pixel(kWidth / 2 + 2 * 12, kHeight / 2 + 1 * 12);
    const Ray ray = ui->screenPointToRay(pixel);
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f) << "an orthographic ray runs along the camera's +z";
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycastUI(ray, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Front");
    EXPECT_NEAR(hit.point.z, 0.5f, 1e-3f);

    // Beside every box the ray meets nothing.
    EXPECT_FALSE(Physics::raycastUI(ui->screenPointToRay({kWidth / 2 - 20, kHeight / 2 + 30}), hit));
}

TEST_F(ClickRay, AnotherCamerasRayMeetsTheWorldAndNeverTheUi) {
    Camera* cam = makeCamera("Main", {0, 0, -10});
    boxAt("Button", {0, 0, -5}, true);
    boxAt("Crate", {0, 0, 0}, false);
    boxAt("Wall", {0, 0, 4}, false);
    world->frame(1.0f / 45.0f);
    const Ray ray = cam->screenPointToRay({kWidth / 2.0f, kHeight / 2.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(ray, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Crate");
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f) << "the near face of the first box along the ray";
    ASSERT_TRUE(Physics::raycastUI(ray, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Button");
}

TEST_F(ClickRay, NamedObjectsAreLocatedWhereTheirCameraShowsThemForScriptedTouches) {
    const int ui = Layers::id("UI");
    Camera* main = makeCamera("Main", {0, 0, -10});
    main->cullingMask = ~(1u << ui);
    Camera* uiCam = makeCamera("UICamera", {0, 0, -10});
    uiCam->orthographic = true;
    uiCam->orthographicSize = 5.0f;
    uiCam->depth = 1.0f;
    uiCam->cullingMask = 1u << ui;
    // A button on the UI layer, offset from its mesh's centre by the mesh itself.
    GameObject* play = makeBox({2, -1, 0}, {1, 1, 1, 1}, 1.0f, false);
    play->setName("Play");
    play->setLayer(ui);
    GameObject* crate = makeBox({0, 0, 0}, {1, 1, 1, 1});
    crate->setName("Crate");
    GameObject* behind = makeBox({0, 0, -20}, {1, 1, 1, 1});
    behind->setName("Behind");
    world->frame(1.0f / 45.0f);

    const auto p = ScreenLocator::locate("Play");
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, kWidth / 2 + 2 * 12, 0.5f) << "the UI camera shows it, 12 pixels a unit";
    EXPECT_NEAR(p->y, kHeight / 2 - 1 * 12, 0.5f);
    const auto c = ScreenLocator::locate("Crate");
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(c->x, kWidth / 2, 0.5f);
    EXPECT_FALSE(ScreenLocator::locate("Behind")) << "behind every camera";
    EXPECT_FALSE(ScreenLocator::locate("Nobody"));
    play->setActive(false);
    EXPECT_FALSE(ScreenLocator::locate("Play")) << "inactive objects are not on screen";
}

}  // namespace
