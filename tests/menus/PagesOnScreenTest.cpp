// Every page drawn offscreen over the real flight display on a wide and a tall phone screen: each
// button a page shows is on the screen and a touch at its centre names it (nothing covers it). With
// AEROLARK_PAGE_SHOTS=DIR the pictures are written there to be looked at.
#include <cstdlib>

#include "MenuFixture.h"
#include "content/gameui/GameUI.h"
#include "platform/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLocator.h"
#include "session/AbstractType.h"
#include "session/JobPosition.h"

namespace {

// Screen size in pixels. It sets the offscreen picture's size and also bounds where a button's
// centre may lie.
struct Shape {
    int width, height;
};

// Replaces the fixture's bare display with the real one and adds a physics world and a renderer,
// so one run through the pages can check touches and take pictures at each Shape.
class PagesOnScreenTest : public MenuTest, public ::testing::WithParamInterface<Shape> {
  protected:
    // The base set-up has to come first: it defines the game scene over an empty "gameUI", and the
    // definition below, under the same name, must follow it for the pages to stand over the real
    // display.
    void SetUp() override {
        MenuTest::SetUp();
        // Touches are checked by casting rays at colliders, which takes a physics world besides
        // the renderer.
        world.addSystem(std::make_unique<PhysicsWorld>());
        Renderer::Options options;
        options.offscreen = true;
        options.width = GetParam().width;
        options.height = GetParam().height;
        renderer = world.addSystem(std::make_unique<Renderer>(options));
        Scenes::define(kGameScene, [this] {
            ++gameLoads;
            GameUI::build();
            // The test's clicks stand for this frame's touch, which the input component would clear.
            GameObject::find(GameUI::kCameraName)->getComponent<InputManager>()->setEnabled(false);
            GamePages::build();
        });
    }
    // Screen keeps its state outside the fixture, so it is put back for the tests that follow.
    void TearDown() override {
        MenuTest::TearDown();
        Screen::reset();
    }

    // Every button under `page` that shows is on screen and answers a touch at its centre.
    void expectButtonsTouchable(const std::string& page) {
        // A failed ASSERT leaves only this helper, so the test goes on to its next page and can
        // report several pages in one run.
        GameObject* root = GameObject::find(page);
        ASSERT_NE(root, nullptr) << page;
        Camera* ui = GameObject::find(GameUI::kCameraName)->getComponent<Camera>();
        int buttons = 0;
        for (Collider* c : root->getComponentsInChildren<Collider>()) {
            const std::string name = c->gameObject()->name();
            const auto at = ScreenLocator::locate(name);
            ASSERT_TRUE(at) << page << ": " << name << " is not on the screen";
            EXPECT_GE(at->x, 0.0f) << name;
            EXPECT_LE(at->x, float(GetParam().width)) << name;
            EXPECT_GE(at->y, 0.0f) << name;
            EXPECT_LE(at->y, float(GetParam().height)) << name;
            RaycastHit hit;
            // The ray goes from the UI camera through the button's centre. The object it hits must
            // carry the button's own name, so a panel or another button lying in front fails here.
            ASSERT_TRUE(Physics::raycastUI(ui->screenPointToRay(*at), hit)) << page << ": " << name;
            EXPECT_EQ(hit.gameObject()->name(), name) << page << ": a touch on " << name;
            ++buttons;
        }
        // Without this count a page that had lost all its colliders would pass, the loop having
        // checked nothing.
        EXPECT_GT(buttons, 0) << page;
    }
    // Runs a frame even when no picture is wanted, so the timing is the same either way. The width
    // keeps the shapes apart, as in pause_1280.png.
    void shot(const std::string& name) {
        frame();
        if (const char* dir = std::getenv("AEROLARK_PAGE_SHOTS"))
            Renderer::writePng(renderer->capture(), std::string(dir) + "/" + name + "_" +
                                                        std::to_string(GetParam().width) + ".png");
    }

    Renderer* renderer = nullptr;
};

// One long walk in which each click needs the page the previous one opened; a step taken out or
// moved leaves the later clicks on the wrong page.
TEST_P(PagesOnScreenTest, EveryPageShowsItsButtonsWithinReach) {
    Registry::setSelectedVehicle("Cessna 182");
    playMission(0);
    click("PauseButton");
    expectButtonsTouchable("PauseMenu");
    expectButtonsTouchable("Header");
    shot("pause");
    click("SettingButton");
    expectButtonsTouchable("SettingsMenu");
    shot("settings");
    click("BackButton");
    click("MapButton");
    expectButtonsTouchable("MapMenu");
    shot("map");
    click("MapBackButton");
    click("ClosePauseButton");

    // A job position with three contracts.
    GameObject* position = GameObject::create("Capital Island Job");
    position->addComponent<JobPosition>()->jobs = {{"Mail to IA", 900, "IA Job"},
                                                   {"Tourists to Palm Key", 1500, "Palm Key Job"},
                                                   {"Parts to Harbour", 600, "Harbour Island Job"}};
    game().currentJobPosition = position->getComponent<JobPosition>();
    pages().showTakeAJobPanel();
    pages().showHomeBuyPanel(25000);
    expectButtonsTouchable("TakeAJobPanel");
    expectButtonsTouchable("HomeBuyPanel");
    shot("panels");
    click("TakeAJobButton");
    expectButtonsTouchable("TakeJobMenu");
    shot("takejob");
    click("CloseTakeAJobButton");

    game().doDeathAction(GameManager::DeathReason::BAD_LANDING_RUNWAY);
    frames(7.1f);
    expectButtonsTouchable("DeathMenu");
    shot("death");

    // The death ended the mission, so the win needs a freshly loaded scene.
    playMission(0);
    GameManager::gameTypeHandler = std::make_unique<AbstractType>();  // three stars
    game().doWinAction();
    // 3.5 s at 45 frames a second is 157.5, which rounds to 158 frames.
    frames(3.5f);
    expectButtonsTouchable("WinMenu");
    shot("win");

    playLesson("LANDING", 1);
    game().doWinAction();
    frames(1.5f);
    shot("win_lesson");
    click("NextButton");
    frame();
    shot("loading");
}

// The widths are 1.78, 2.17 and 1.33 times the heights.
INSTANTIATE_TEST_SUITE_P(Shapes, PagesOnScreenTest,
                         ::testing::Values(Shape{1280, 720}, Shape{2340, 1080}, Shape{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
