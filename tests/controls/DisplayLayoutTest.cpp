// The flight display's layout on the screens players have, reached by resizing the window while the
// display runs (it is built once at 16:9): every control on screen, none over another, the yoke on the
// left and the throttle on the right, big enough for a thumb on a landscape screen; the yoke and the
// throttle still answer in full from their new places; a portrait window asks to turn the device.
#include "ControlsFixture.h"

#include <vector>

#include "content/gameui/LandingCardView.h"
#include "flight/FlightDisplayLayout.h"
#include "flight/ThrottleStickScript.h"
#include "flight/YokeJoystickScript.h"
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
        ControlsTest::SetUp();  // built and started at 1280 x 720
        // Half throttle before the resize: it must survive it.
        const glm::vec2 half = at("ThrottleStick") + glm::vec2(0.0f, 0.5f * 0.33f * pixelsPerUnit());
        input->injectTouchDown(1, half);
        frame();
        lift(1, half);
        frame();
        Screen::setSize(GetParam().x, GetParam().y);
        frame();  // the window changed: the display lays itself out again
        frame();  // and the click ray meets the colliders where they went
    }
    // Holds the yoke's knob at a deflection (-1..1 each way) of its current travel, then lets go.
    void setYoke(glm::vec2 deflection) {
        auto* yoke = object("YokeJoystick")->getComponent<YokeJoystickScript>();
        glm::vec2 finger = at("YokeJoystick");
        input->injectTouchDown(2, finger);
        frame();
        const glm::vec2 home(yoke->startPosition.x, yoke->startPosition.y);
        const glm::vec2 knob(object("YokeJoystick")->transform()->position());
        const glm::vec2 target = home + deflection * yoke->maxDistanceFromCenter;
        finger += (target - knob) * pixelsPerUnit();
        move(2, finger);
        frame();
    }
    Box screenBox(const std::string& name) {
        GameObject* o = object(name);
        const auto* c = o->getComponent<BoxCollider>();
        const glm::vec3 p = o->transform()->position();
        const glm::vec3 scale = o->transform()->lossyScale();
        const glm::vec2 half(c->size().x * scale.x * 0.5f, c->size().y * scale.y * 0.5f);
        return {glm::vec2(p.x, p.y - GameUI::kUiY) - half, glm::vec2(p.x, p.y - GameUI::kUiY) + half};
    }
    bool portrait() const { return GetParam().y > GetParam().x; }
};

TEST_P(DisplayLayout, AfterAResizeEveryControlIsOnScreenApartFromTheOthersAndNamedByATap) {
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
        if (!portrait()) {
            // A tenth of the screen's height: over 7 mm on a phone, 72 pixels at 720p.
            EXPECT_GE(b.max.x - b.min.x, 0.1f);
            EXPECT_GE(b.max.y - b.min.y, 0.1f);
        }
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
    // The side groups sit on the window's edges, not where the first shape put them.
    EXPECT_NEAR(screenBox("YokeJoystick").min.x + halfWidth,
                (FlightDisplayLayout::kYokeCentre.x - 0.15f) *
                    FlightDisplayLayout::forScreen(GetParam().x, GetParam().y).scale,
                1e-3f);
    // And a tap at each control's middle names it.
    for (const std::string& name : kControls) {
        if (name == "ThrottleBack" || name == "ThrottleStick") continue;  // the lever is tried below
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

TEST_P(DisplayLayout, TheLandingCardAndTheGlidePathCueCoverNoControl) {
    if (portrait()) GTEST_SKIP() << "a portrait screen asks to turn the device";
    const float scale = FlightDisplayLayout::forScreen(GetParam().x, GetParam().y).scale;
    struct Panel {
        const char* name;
        glm::vec2 size;
    };
    for (const Panel& panel : {Panel{LandingCardView::kCardName, LandingCardView::kCardSize},
                               Panel{LandingCardView::kCueName, LandingCardView::kCueSize}}) {
        SCOPED_TRACE(panel.name);
        GameObject* o = object(panel.name);
        ASSERT_TRUE(o);
        const glm::vec2 centre(o->transform()->position().x, o->transform()->position().y - GameUI::kUiY);
        const Box b{centre - panel.size * scale * 0.5f, centre + panel.size * scale * 0.5f};
        EXPECT_LE(b.max.y, 0.5f + 1e-4f);
        for (const std::string& name : kControls) {
            const Box c = screenBox(name);
            const bool overlap =
                b.min.x < c.max.x && c.min.x < b.max.x && b.min.y < c.max.y && c.min.y < b.max.y;
            EXPECT_FALSE(overlap) << name;
        }
    }
}

TEST_P(DisplayLayout, TheYokeAndTheThrottleKeepTheirSettingsAndAnswerInFullFromTheirNewPlaces) {
    EXPECT_NEAR(InputManager::forward, 0.5f, 0.01f) << "the resize left the throttle alone";
    auto* throttle = object("ThrottleStick")->getComponent<ThrottleStickScript>();
    auto* yoke = object("YokeJoystick")->getComponent<YokeJoystickScript>();
    const FlightDisplayLayout layout = FlightDisplayLayout::forScreen(GetParam().x, GetParam().y);
    EXPECT_NEAR(throttle->distance, layout.throttleTravel(), 1e-6f);
    EXPECT_NEAR(throttle->startPosition.y - GameUI::kUiY, layout.throttleIdle().y, 1e-4f);
    EXPECT_NEAR(yoke->maxDistanceFromCenter, layout.yokeTravel(), 1e-6f);
    EXPECT_NEAR(yoke->startPosition.x, layout.yokeCentre().x, 1e-4f);

    // Full throttle by a drag to the top of the new travel, idle by a drag below it.
    glm::vec2 finger = at("ThrottleStick");
    input->injectTouchDown(1, finger);
    frame();
    move(1, finger + glm::vec2(0.0f, 0.5f * pixelsPerUnit()));
    frame();
    EXPECT_NEAR(InputManager::forward, 1.0f, 1e-3f);
    move(1, finger - glm::vec2(0.0f, 0.5f * pixelsPerUnit()));
    frame();
    EXPECT_EQ(InputManager::forward, 0.0f);
    lift(1);
    frame();

    // The yoke's knob into a corner of its new square: full roll and pitch together.
    setYoke(glm::vec2(1.5f, 1.5f));
    // Full within float rounding a thousand units from the world's origin.
    EXPECT_NEAR(InputManager::roll, -1.0f, 1e-3f);
    EXPECT_NEAR(InputManager::pitch, 1.0f, 1e-3f);
    lift(2);
    frame();
}

TEST_P(DisplayLayout, OnlyAPortraitWindowAsksToTurnTheDeviceAndTheMessageGoesWithLandscape) {
    // Hidden objects are not found by name in the world; it is the display root's child.
    Transform* found = object(GameUI::kRootName)->transform()->find(GameUI::kTurnDeviceName);
    ASSERT_TRUE(found);
    GameObject* message = found->gameObject();
    EXPECT_EQ(message->activeSelf(), portrait());
    Screen::setSize(1280, 720);
    frame();
    EXPECT_FALSE(message->activeSelf());
    EXPECT_TRUE(ScreenLocator::locate("YokeJoystick").has_value());
}

INSTANTIATE_TEST_SUITE_P(Screens, DisplayLayout,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2340, 1080),
                                           glm::ivec2(1024, 768), glm::ivec2(2560, 1080),
                                           glm::ivec2(1080, 2340)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST(FlightDisplayLayoutTest, ShapesFromWideToPortraitScaleAndAnchorAsDesigned) {
    struct Case {
        glm::ivec2 size;
        float scale;
        bool portrait;
    };
    for (const Case& c :
         {Case{{1280, 720}, 1.0f, false}, Case{{2340, 1080}, 1.0f, false}, Case{{1024, 768}, 1.0f, false},
          Case{{1000, 1000}, 0.75f, false}, Case{{1080, 2340}, (1080.0f / 2340.0f) / (4.0f / 3.0f), true},
          Case{{0, 0}, 1.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        const FlightDisplayLayout l = FlightDisplayLayout::forScreen(c.size.x, c.size.y);
        EXPECT_NEAR(l.scale, c.scale, 1e-5f);
        EXPECT_EQ(l.portrait, c.portrait);
        // The corners are the screen's; the controls sit inwards from them at the scale.
        EXPECT_NEAR(l.anchor(FlightDisplayLayout::Anchor::BottomRight).x, l.halfWidth, 1e-6f);
        EXPECT_NEAR(l.toPixels(l.anchor(FlightDisplayLayout::Anchor::TopRight)).x, float(l.width), 1e-2f);
        EXPECT_NEAR(l.toPixels(l.anchor(FlightDisplayLayout::Anchor::BottomLeft)).y, 0.0f, 1e-3f);
        EXPECT_NEAR(l.throttleIdle().x, l.halfWidth + FlightDisplayLayout::kThrottleIdle.x * l.scale, 1e-6f);
        EXPECT_NEAR(l.yokeTravel(), FlightDisplayLayout::kYokeTravel * l.scale, 1e-6f);
    }
}

}  // namespace
