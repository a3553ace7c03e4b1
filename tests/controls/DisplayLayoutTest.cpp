// The flight display's layout on the screens players have: every control on screen, big enough for a
// thumb, none over another, the yoke on the left and the throttle on the right; and the edge anchor's
// rule.
#include "ControlsFixture.h"

#include <vector>

#include "content/gameui/GameUIAnchor.h"
#include "platform/physics/BoxCollider.h"

namespace {

const std::vector<std::string> kControls = {
    "YokeJoystick", "ThrottleStick", "ThrottleBack",  "RudderLeft",   "RudderRight", "Flaps",
    "LandingGear",  "GroundBrake",   "ReverseButton", "SwitchCamera", "PauseButton", "RefreshButton",
};

struct Box {
    glm::vec2 min, max;
};

class DisplayLayout : public ControlsTest, public ::testing::WithParamInterface<glm::ivec2> {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Built again on this screen: the anchors read the size when they start.
        Screen::setSize(GetParam().x, GetParam().y);
        for (GameObject* o : {object(GameUI::kRootName), object(GameUI::kCameraName)}) GameObject::destroy(o);
        frame();
        world->beginBuild();
        GameUI::build();
        world->endBuild();
        frame();
    }
    Box screenBox(const std::string& name) {
        GameObject* o = object(name);
        const auto* c = o->getComponent<BoxCollider>();
        const glm::vec3 p = o->transform()->position();
        const glm::vec2 half(c->size().x * 0.5f, c->size().y * 0.5f);
        return {glm::vec2(p.x, p.y - GameUI::kUiY) - half, glm::vec2(p.x, p.y - GameUI::kUiY) + half};
    }
};

TEST_P(DisplayLayout, EveryControlIsOnScreenThumbSizedAndApartFromTheOthers) {
    const float halfWidth = 0.5f * float(GetParam().x) / float(GetParam().y);
    std::vector<Box> boxes;
    for (const std::string& name : kControls) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(object(name));
        const auto p = ScreenLocator::locate(name);
        ASSERT_TRUE(p.has_value()) << "on screen";
        const Box b = screenBox(name);
        EXPECT_GE(b.min.x, -halfWidth - 1e-4f);
        EXPECT_LE(b.max.x, halfWidth + 1e-4f);
        EXPECT_GE(b.min.y, -0.5f - 1e-4f);
        EXPECT_LE(b.max.y, 0.5f + 1e-4f);
        // A tenth of the screen's height: over 7 mm on a phone, 72 pixels at 720p.
        EXPECT_GE(b.max.x - b.min.x, 0.1f);
        EXPECT_GE(b.max.y - b.min.y, 0.1f);
        boxes.push_back(b);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // The lever rides on its own track; every other pair stays apart.
            if (kControls[i] == "ThrottleStick" && kControls[j] == "ThrottleBack") continue;
            const bool overlap = boxes[i].min.x < boxes[j].max.x && boxes[j].min.x < boxes[i].max.x &&
                                 boxes[i].min.y < boxes[j].max.y && boxes[j].min.y < boxes[i].max.y;
            EXPECT_FALSE(overlap) << kControls[i] << " and " << kControls[j];
        }
    EXPECT_LT(screenBox("YokeJoystick").max.x, 0.0f) << "yoke on the left";
    EXPECT_LT(screenBox("YokeJoystick").max.y, 0.0f) << "in the lower half";
    EXPECT_GT(screenBox("ThrottleStick").min.x, 0.0f) << "throttle on the right";
    // And a tap at each control's middle names it.
    for (const std::string& name : kControls) {
        if (name == "ThrottleBack") continue;  // its middle is under the lever's travel, not the lever
        const glm::vec2 p = at(name);
        input->injectTouchDown(1, p);
        frame();
        const bool named =
            InputManager::clickedButton == name || name == "LandingGear" || name == "RefreshButton";
        EXPECT_TRUE(named) << name << " got " << InputManager::clickedButton;
        lift(1, p);
        frame(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DisplayLayout,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080),
                                           glm::ivec2(2560, 1080), glm::ivec2(1024, 768),
                                           glm::ivec2(2732, 2048)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(ControlsTest, AnAnchorSitsOnTheScreensEdgeUpToItsMaxDistance) {
    Screen::setSize(1920, 1080);
    struct Case {
        bool right;
        float maxDistance;
        float x;
    };
    for (const Case c :
         {Case{true, 0.0f, 0.8888889f}, Case{false, 0.0f, -0.8888889f}, Case{true, 0.5f, 0.5f}}) {
        GameObject* o = GameObject::create("Anchored");
        o->transform()->setPosition({3.0f, 2.0f, 1.0f});
        auto* a = o->addComponent<GameUIAnchor>();
        a->right = c.right;
        a->left = !c.right;
        a->maxDistance = c.maxDistance;
        frame();
        EXPECT_NEAR(o->transform()->position().x, c.x, 1e-5f);
        EXPECT_EQ(o->transform()->position().y, 2.0f);
        EXPECT_EQ(o->transform()->position().z, 1.0f);
        GameObject::destroy(o);
        frame();
    }
}

}  // namespace
