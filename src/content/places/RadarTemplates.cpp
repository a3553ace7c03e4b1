#include "content/places/RadarTemplates.h"

#include "content/toolkit/Icons.h"
#include "flight/FlightDisplayLayout.h"
#include "menus/FreeModeRadarSystem.h"
#include "menus/LevelModeRadarSystem.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "session/CheckpointScript.h"

namespace {
// Icons are drawn at this many pixels; the radar scales them by its side (about 30 px on a screen
// 1080 high for a home, 15 for a runway, 60 for a contract's destination).
constexpr int kIcon = 48;

void common(AbstractRadarSystem& r) {
    r.RelationalSize = FlightDisplayLayout::kRadarSide;
    r.PositionAlignment = AbstractRadarSystem::Alignment::LeftTop;
    r.RelationalOffset = FlightDisplayLayout::kRadarMargin;
    r.ScaleIndicator = 0.5f;
    r.RelationalCompassSize = 0.13f;
    r.MapRotation = false;
    r.PlateColor = {0.03f, 0.08f, 0.07f, 0.6f};
    r.NavBG = Icons::radarFrame(256);
    r.NavCompass = Icons::radarAircraft(64);
}

GameObject* freeMode() {
    GameObject* o = GameObject::create("FreeModeRadar");
    auto* r = o->addComponent<FreeModeRadarSystem>();
    common(*r);
    r->Scale = RadarTemplates::kFreeScale;
    // Drawn in this order: the contract's destination (an active job position) on top.
    r->ObjectTag = {"RunwayMarker", "HomeRadarMarker", "OwnHomeRadarMarker", "InactiveJobRadarMarker",
                    "JobRadarMarker"};
    r->Navtexture = {Icons::radarRunway(kIcon), Icons::radarHome(kIcon, false), Icons::radarHome(kIcon, true),
                     Icons::radarJob(kIcon, false), Icons::radarJob(kIcon, true)};
    return o;
}

GameObject* levelMode() {
    GameObject* o = GameObject::create("LevelModeRadar");
    auto* r = o->addComponent<LevelModeRadarSystem>();
    common(*r);
    r->Scale = RadarTemplates::kLevelScale;
    r->ObjectTag = {"RunwayMarker", CheckpointScript::kRadarTag};
    r->Navtexture = {Icons::radarRunway(kIcon), Icons::radarCheckpoint(kIcon)};
    return o;
}
}  // namespace

void RadarTemplates::define() {
    Templates::define(kFreeMode, freeMode);
    Templates::define(kLevelMode, levelMode);
}
