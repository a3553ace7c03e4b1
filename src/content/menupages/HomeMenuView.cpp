/*
 * Lays out the home page and gives its changing parts to the scripts that will fill them. Fixed
 * labels and plates are created and not kept, while the value texts, lamp bars and icons are
 * stored in the fields of HomeMenuScript or PilotBarScript. The build function creates the page
 * and HomeMenuScript first, because the three container helpers write into that script. Many texts
 * start empty here and get their content later. Buttons are given only a name, a place and a look;
 * no click handler is attached here.
 */
#include "content/menupages/HomeMenuView.h"

#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/HomeMenuScript.h"
#include "menus/MainMenuController.h"
#include "menus/PilotBarScript.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
// The step exceeds the width by 0.02, which is the gap between containers. The outer edges come to
// 0.43 + 0.205 = 0.635, just inside the half width of a 4:3 screen (about 0.667), so widening
// either value soon runs off that screen.
constexpr float kColumn = 0.43f;    // x step between the containers' centres
constexpr float kWidth = 0.41f;     // a container's width
constexpr float kTop = 0.255f;      // containers' top edge
constexpr float kBottom = -0.365f;  // and bottom edge (the footer starts at -0.39)
constexpr float kTitleY = kTop - 0.035f;
// Measured from the bottom edge: -0.303, so a go button 0.095 high ends at about -0.35 and stays
// inside the plate.
constexpr float kGoY = kBottom + 0.062f;
constexpr int kLamps = 10;
constexpr float kLampSize = 0.024f;
constexpr float kLampStep = 0.0305f;

const glm::vec4 kTimeLamp{0.45f, 0.75f, 1.0f, 0.95f};
const glm::vec4 kWindLamp{0.55f, 0.95f, 0.75f, 0.95f};

// The plate is placed by its centre, so the two edges are turned into a centre of -0.055 and a
// height of 0.62. Title and plate are both children of the page, not of each other, so moving the
// plate alone would leave the title behind.
void container(Transform* page, const char* name, float x, const char* title) {
    PageKit::plate(name, page, {x, (kTop + kBottom) * 0.5f}, {kWidth, kTop - kBottom});
    PageKit::text("Title", page, {x, kTitleY}, title, 0.036f, PageKit::kGold);
}

// A label and its value on one line, a lamp bar under it; returns the value's text.
TextMesh* barRow(Transform* page, float x, float y, const char* label, ProgressBarScript** bar,
                 const glm::vec4& lit) {
    PageKit::text("Label", page, {x - 0.17f, y}, label, 0.028f, PageKit::kSoftText, TextAnchor::MiddleLeft);
    TextMesh* value =
        PageKit::text("Value", page, {x + 0.17f, y}, "", 0.034f, PageKit::kText, TextAnchor::MiddleRight);
    // Centre of the first lamp, chosen so the whole row is centred on x. Ten lamps have nine steps
    // between them, so the row starts 0.5 * 0.0305 * 9 = 0.137 to the left and ends as far to the
    // right.
    const float first = x - 0.5f * kLampStep * float(kLamps - 1);
    *bar = PageKit::lampBar(page, "Bar", {first, y - 0.036f}, lit, kLamps, kLampSize, kLampStep);
    return value;
}

// The badge object must be made after the icons are loaded, since it starts with the picture for
// rank 0. The script keeps the badge's renderer and the name text, so both can change without
// rebuilding the bar.
void buildPilotBar(Transform* p) {
    GameObject* bar = GameObject::create("PilotBar", p);
    auto* pilot = bar->addComponent<PilotBarScript>();
    for (int r = 0; r < 5; ++r) pilot->rankIcons[size_t(r)] = Icons::rankBadge(r, 128);
    GameObject* badge = PageKit::sprite("RankIcon", bar->transform(), {-0.2f, 0.322f, PageKit::kControlZ},
                                        {0.085f, 0.085f}, pilot->rankIcons[0]);
    pilot->rankObject = badge->getComponent<MeshRenderer>();
    PageKit::text("RankLabel", bar->transform(), {-0.14f, 0.342f}, "PILOT RANK", 0.024f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    pilot->currentText = PageKit::text("RankName", bar->transform(), {-0.14f, 0.307f}, "", 0.042f,
                                       PageKit::kText, TextAnchor::MiddleLeft);
}

// The type icon begins with the checkpoint picture. The script receives the renderer along with
// all three pictures, so it has what it needs to swap the picture for another type.
void buildMission(Transform* p, HomeMenuScript& home) {
    const float x = -kColumn;
    container(p, "MissionContainer", x, "NEXT MISSION");
    home.CheckPointsIcon = Icons::missionCheckPoints(128);
    GameObject* icon = PageKit::sprite("MissionTypeIcon", p, {x - 0.12f, 0.125f, PageKit::kControlZ},
                                       {0.11f, 0.11f}, home.CheckPointsIcon);
    home.missionTypeIcon = icon->getComponent<MeshRenderer>();
    home.RandomCheckPointsIcon = Icons::missionRandomCheckPoints(128);
    home.FinalPositionIcon = Icons::missionFinalPosition(128);
    home.missionType = PageKit::text("MissionType", p, {x - 0.045f, 0.125f}, "", 0.042f, PageKit::kText,
                                     TextAnchor::MiddleLeft);
    home.missionTimeText = barRow(p, x, 0.02f, "TIME", &home.missionTimeProgressBar, kTimeLamp);
    home.missionWindText = barRow(p, x, -0.085f, "WIND", &home.missionWindProgressBar, kWindLamp);
    PageKit::button(HomeMenuScript::kMissionGoButton, p, {x, kGoY}, {0.34f, 0.095f}, "MISSIONS",
                    PageKit::Style::Primary, 0.045f);
}

void buildTraining(Transform* p, HomeMenuScript& home) {
    container(p, "TrainingContainer", 0.0f, "TRAINING");
    // One row per training group. The last two members point at fields of the script, which lets a
    // single loop build all the cards and still store each result in its own field.
    struct Group {
        const char* button;
        const char* title;
        std::array<GameObject*, 4>* marks;
        TextMesh** description;
    };
    const Group groups[] = {
        {HomeMenuScript::kTakeoffGoButton, "TAKE-OFF", &home.trainingTakeoffOpenedLevels,
         &home.takeoffDescription},
        {HomeMenuScript::kFlightGoButton, "FLIGHT", &home.trainingFlightOpenedLevels,
         &home.flightDescription},
        {HomeMenuScript::kLandingGoButton, "LANDING", &home.trainingLandingOpenedLevels,
         &home.landingDescription},
    };
    // Three cards with gaps of 0.012 have their centres at y 0.12, -0.05 and -0.22. The last one
    // ends at -0.299, above the container's bottom of -0.365; a fourth would be centred at -0.39
    // and fall outside it.
    constexpr float kCardHeight = 0.158f;
    // Loaded once and shared by all twelve shields of each kind.
    const std::shared_ptr<Image> lesson = Icons::shield(false, 64), passed = Icons::shield(true, 64);
    for (int g = 0; g < 3; ++g) {
        const float y = kTitleY - 0.1f - float(g) * (kCardHeight + 0.012f);
        // The button gets no label of its own, because the title, shields and description are laid
        // on it separately.
        GameObject* card = PageKit::button(groups[g].button, p, {0.0f, y}, {0.38f, kCardHeight}, "");
        PageKit::textOnButton(card, {-0.165f, 0.05f}, groups[g].title, 0.032f, PageKit::kText,
                              TextAnchor::MiddleLeft);
        // Four shields to match the four slots of the marks array. They stand 0.036 apart at x
        // 0.045 to 0.153 from the card's centre, inside its half width of 0.19.
        for (int i = 0; i < 4; ++i) {
            // The empty shield always, the passed one in front of it when the lesson is passed.
            const glm::vec3 at{0.045f + 0.036f * float(i), 0.05f,
                               PageKit::kLabelZ - PageKit::kControlZ + 0.05f};
            PageKit::sprite("Lesson", card->transform(), at, {0.032f, 0.032f}, lesson);
            GameObject* mark = PageKit::sprite("Passed", card->transform(), at - glm::vec3(0, 0, 0.02f),
                                               {0.032f, 0.032f}, passed);
            // Hidden until told otherwise, so a lesson shows the empty shield by default. Only
            // this front mark is stored; the shield behind it stays as it is.
            mark->setActive(false);
            (*groups[g].marks)[size_t(i)] = mark;
        }
        TextMesh* d = PageKit::textOnButton(card, {-0.165f, -0.025f}, "", 0.025f, PageKit::kSoftText,
                                            TextAnchor::MiddleLeft);
        d->lineSpacing = 1.0f;
        *groups[g].description = d;
    }
}

// Sun, cloud and moon are three objects on exactly the same spot, so only one of them should be
// active at a time. This helper leaves that choice to the script, which holds all three.
void buildFreeFlight(Transform* p, HomeMenuScript& home) {
    const float x = kColumn;
    container(p, "FreeFlightContainer", x, "FREE FLIGHT");
    const glm::vec3 iconAt{x - 0.12f, 0.125f, PageKit::kControlZ};
    home.selectSun = PageKit::sprite("Sun", p, iconAt, {0.1f, 0.1f}, Icons::sun(128));
    home.selectCloud = PageKit::sprite("Cloud", p, iconAt, {0.1f, 0.1f}, Icons::cloud(128));
    home.selelctMoon = PageKit::sprite("Moon", p, iconAt, {0.1f, 0.1f}, Icons::moon(128));
    PageKit::sprite("Home", p, {x + 0.02f, 0.125f, PageKit::kControlZ}, {0.05f, 0.05f},
                    Icons::radarHome(64, true));
    home.garageName = PageKit::text("GarageName", p, {x + 0.055f, 0.125f}, "", 0.03f, PageKit::kText,
                                    TextAnchor::MiddleLeft);
    home.freeFlightTimeText = barRow(p, x, 0.02f, "TIME OF DAY", &home.freeFlightTimeProgressBar, kTimeLamp);
    home.freeFlightWindText = barRow(p, x, -0.085f, "WIND", &home.freeFlightWindProgressBar, kWindLamp);
    PageKit::button(HomeMenuScript::kFreeFlightGoButton, p, {x, kGoY}, {0.34f, 0.095f}, "FLY FREE",
                    PageKit::Style::Primary, 0.045f);
}

// The game services' two pages, either side of the pilot's rank; the services show them (the names are
// theirs: content/services).
void buildServiceButtons(Transform* p) {
    PageKit::button("Leaderboard", p, {-kColumn, 0.31f}, {0.3f, 0.065f}, "LEADERBOARD",
                    PageKit::Style::Normal, 0.03f);
    PageKit::button("Achievements", p, {kColumn, 0.31f}, {0.3f, 0.065f}, "ACHIEVEMENTS",
                    PageKit::Style::Normal, 0.03f);
}
}  // namespace

// The page is stored in the controller last, when every helper has filled its part of the script.
void HomeMenuView::build(Transform* parent, MainMenuController& c) {
    GameObject* page = PageKit::page(MainMenuController::kHome, parent);
    Transform* p = page->transform();
    auto* home = page->addComponent<HomeMenuScript>();
    buildPilotBar(p);
    buildServiceButtons(p);
    buildMission(p, *home);
    buildTraining(p, *home);
    buildFreeFlight(p, *home);
    c.pages.HomeMenu = page;
}
