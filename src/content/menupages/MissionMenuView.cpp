/*
 * Builds the mission card: heading with stars on top, the task on the left, aircraft and
 * conditions on the right, and the start buttons below. Each helper creates one of these areas and
 * stores the parts that change in MissionMenuScript, which is therefore added before the helpers
 * run. Texts that depend on the mission start empty. States that exclude one another, such as the
 * sky icons and the start buttons, are separate objects on the same spot, all held by the script.
 */
#include "content/menupages/MissionMenuView.h"

#include "content/gameui/UiArt.h"
#include "content/menupages/ShopIcons.h"
#include "content/pages/PageKit.h"
#include "content/toolkit/Icons.h"
#include "menus/MainMenuController.h"
#include "menus/MissionMenuScript.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
constexpr float kLampSize = 0.022f;
constexpr float kLampStep = 0.028f;
const glm::vec4 kRatingLamp{1.0f, 0.72f, 0.22f, 0.97f};
const glm::vec4 kTimeLamp{0.45f, 0.75f, 1.0f, 0.95f};
const glm::vec4 kWindLamp{0.55f, 0.95f, 0.75f, 0.95f};

// The name serves both as the visible label and as the lamp bar's object name. The bar's position
// is the centre of its first lamp, so half a lamp is added to make the row's left edge begin at
// labelWidth. With x 0.04 the first centre is 0.201; ten lamps end at about 0.464, inside the
// plate's right edge of 0.52.
ProgressBarScript* ratingRow(Transform* p, float x, float y, const char* name, int lamps,
                             const glm::vec4& lit, float labelWidth = 0.15f) {
    PageKit::text("Label", p, {x, y}, name, 0.026f, PageKit::kSoftText, TextAnchor::MiddleLeft);
    return PageKit::lampBar(p, name, {x + labelWidth + kLampSize * 0.5f, y}, lit, lamps, kLampSize,
                            kLampStep);
}

void buildHeading(Transform* p, MissionMenuScript& m) {
    PageKit::text("MissionLabel", p, {-0.47f, 0.305f}, "MISSION", 0.034f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    m.missionNumberText = PageKit::text("MissionNumber", p, {-0.29f, 0.305f}, "", 0.085f, PageKit::kGold,
                                        TextAnchor::MiddleLeft);
    // Stars go into the array from left to right, so index 0 is the leftmost. Each lies in front
    // of its slot and is slightly larger, so it covers the slot when shown and uncovers it when
    // hidden. Only the front stars are given to the script.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at{0.245f + 0.1f * float(i), 0.305f, PageKit::kControlZ};
        PageKit::sprite("StarSlot", p, at, {0.085f, 0.085f}, Icons::star(false, 128));
        m.starArray.push_back(PageKit::sprite("Star", p, at - glm::vec3(0.0f, 0.0f, 0.05f), {0.09f, 0.09f},
                                              Icons::star(true, 128)));
    }
}

// The task texts are anchored at their left middle, so a longer text grows to the right, towards
// the flight plate that starts at x 0.02. A description of several lines also spreads up and down
// from y 0.03, between the type row and the hint.
void buildTask(Transform* p, MissionMenuScript& m) {
    GameObject* typeIcon = PageKit::sprite("MissionTypeIcon", p, {-0.42f, 0.175f, PageKit::kControlZ},
                                           {0.1f, 0.1f}, Icons::missionCheckPoints(128));
    m.missionTypeIcon = typeIcon->getComponent<MeshRenderer>();
    m.CheckPointsIcon = Icons::missionCheckPoints(128);
    m.RandomCheckPointsIcon = Icons::missionRandomCheckPoints(128);
    m.FinalPositionIcon = Icons::missionFinalPosition(128);
    m.missionTypeText =
        PageKit::text("MissionType", p, {-0.35f, 0.175f}, "", 0.038f, PageKit::kText, TextAnchor::MiddleLeft);
    m.descriptionText =
        PageKit::text("Description", p, {-0.47f, 0.03f}, "", 0.033f, PageKit::kText, TextAnchor::MiddleLeft);
    m.startText =
        PageKit::text("Hint", p, {-0.47f, -0.075f}, "", 0.026f, PageKit::kSoftText, TextAnchor::MiddleLeft);
    PageKit::text("RewardLabel", p, {-0.47f, -0.14f}, "REWARD", 0.028f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    m.priceText =
        PageKit::text("Reward", p, {-0.33f, -0.14f}, "", 0.05f, PageKit::kGold, TextAnchor::MiddleLeft);
}

void buildFlight(Transform* p, MissionMenuScript& m) {
    const float x = 0.04f;
    PageKit::plate("FlightPlate", p, {0.27f, 0.01f}, {0.5f, 0.45f}, glm::vec4(0.02f, 0.04f, 0.08f, 0.55f));
    PageKit::text("AircraftLabel", p, {x, 0.2f}, "AIRCRAFT", 0.024f, PageKit::kSoftText,
                  TextAnchor::MiddleLeft);
    m.planeNameText =
        PageKit::text("PlaneName", p, {x + 0.13f, 0.2f}, "", 0.036f, PageKit::kText, TextAnchor::MiddleLeft);
    m.powerProgress = ratingRow(p, x, 0.145f, "ENGINE", 10, kRatingLamp);
    m.speedProgress = ratingRow(p, x, 0.105f, "SPEED", 10, kRatingLamp);
    m.brakeProgress = ratingRow(p, x, 0.065f, "BRAKES", 10, kRatingLamp);
    m.controlsProgress = ratingRow(p, x, 0.025f, "CONTROLS", 10, kRatingLamp);
    // Seven lamps instead of ten: the row ends at about 0.38, which leaves room for the value,
    // aligned to the right at 0.5.
    m.timeProgress = ratingRow(p, x, -0.045f, "TIME", 7, kTimeLamp);
    m.timerText =
        PageKit::text("Timer", p, {0.5f, -0.045f}, "", 0.032f, PageKit::kText, TextAnchor::MiddleRight);
    m.windProgress = ratingRow(p, x, -0.1f, "WIND", 7, kWindLamp);
    m.windText = PageKit::text("Wind", p, {0.5f, -0.1f}, "", 0.028f, PageKit::kText, TextAnchor::MiddleRight);
    PageKit::text("SkyLabel", p, {x, -0.16f}, "SKY", 0.026f, PageKit::kSoftText, TextAnchor::MiddleLeft);
    // One place for all three sky icons, so they overlap unless just one is active.
    const glm::vec3 skyAt{x + 0.2f, -0.16f, PageKit::kControlZ};
    m.sunSelector = PageKit::sprite("Sun", p, skyAt, {0.065f, 0.065f}, Icons::sun(128));
    m.cloudSelector = PageKit::sprite("Cloud", p, skyAt, {0.065f, 0.065f}, Icons::cloud(128));
    m.moonSelector = PageKit::sprite("Moon", p, skyAt, {0.065f, 0.065f}, Icons::moon(128));
}

void buildButtons(Transform* p, MissionMenuScript& m) {
    // START, REPLAY and the lock share this place and size. The script holds all three so that one
    // can be shown for the mission's state; with more than one active they would cover each other.
    // The top edge at -0.23 stays just below the flight plate, which ends at -0.215.
    const glm::vec2 at{0.0f, -0.29f}, size{0.42f, 0.12f};
    m.startButton = PageKit::button(MissionMenuScript::kStartButton, p, at, size, "START",
                                    PageKit::Style::Primary, 0.06f);
    m.redStartButton = PageKit::button(MissionMenuScript::kRedStartButton, p, at, size, "REPLAY",
                                       PageKit::Style::Danger, 0.055f);
    // Built with an empty label, because the padlock and the word are placed side by side on it.
    m.lockedButton = PageKit::button("LockButton", p, at, size, "");
    PageKit::iconOnButton(m.lockedButton, {-0.12f, 0.0f}, 0.07f, ShopIcons::padlock(96));
    PageKit::textOnButton(m.lockedButton, {0.035f, 0.0f}, "LOCKED", 0.05f, PageKit::kSoftText);

    // The arrows stand outside the card, whose edge is at 0.53, and reach from 0.55 to 0.65. That
    // still fits the 4:3 half width of about 0.667, so a wider card or arrow would need a check
    // there. Unlike the start buttons they are not stored in the script's fields; the name is what
    // identifies them.
    GameObject* left =
        PageKit::button(MissionMenuScript::kLeftArrowButton, p, {-0.6f, 0.0f}, {0.1f, 0.2f}, "");
    PageKit::iconOnButton(left, {0.0f, 0.0f}, 0.06f, UiArt::chevron(0.06f, false));
    GameObject* right =
        PageKit::button(MissionMenuScript::kRightArrowButton, p, {0.6f, 0.0f}, {0.1f, 0.2f}, "");
    PageKit::iconOnButton(right, {0.0f, 0.0f}, 0.06f, UiArt::chevron(0.06f, true));
}
}  // namespace

GameObject* MissionMenuView::build(Transform* parent, MainMenuController& c) {
    GameObject* page = PageKit::page(MainMenuController::kMission, parent);
    Transform* p = page->transform();
    // Made before the card, whose plate and contents are meant to stand out against it.
    PageKit::dim(p, glm::vec4(0.01f, 0.03f, 0.06f, 0.35f));
    PageKit::plate("Card", p, {0.0f, 0.0f}, {1.06f, 0.76f});
    auto* mission = page->addComponent<MissionMenuScript>();
    buildHeading(p, *mission);
    buildTask(p, *mission);
    buildFlight(p, *mission);
    buildButtons(p, *mission);
    // The controller gets the page for opening and closing it, and the caller gets the same object
    // back.
    c.pages.MissionMenu = page;
    return page;
}
