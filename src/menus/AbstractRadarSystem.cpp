/*
 * Turns world positions of tagged objects into icons on a square of the screen.
 * refreshMarkerObjects() fills one list of positions per tag; update() then settles the square's
 * size, scale and corner, and onGUI() draws with them, handing each tag's list to the variant's
 * DrawNav. drawMarker() maps a point through ConvertToNavPosition() and pins or drops what lies
 * too far out. The whole mapping is relative to playerTransform, so the aircraft is looked up
 * again in update() for as long as it is absent.
 */
#include "menus/AbstractRadarSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/Gui.h"
#include "platform/render/Screen.h"
#include "progress/Registry.h"
#include "progress/TimerUtil.h"

void AbstractRadarSystem::awake() {
    exposeMethod("refreshMarkerObjects", &AbstractRadarSystem::refreshMarkerObjects);
}

void AbstractRadarSystem::start() {
    lastGameMode = GameManager::instance().gameMode;
    refreshMarkerObjects();
    // Kept before fitToScreen() overwrites Scale: each later fit divides this copy, so repeated
    // window changes do not compound the factor.
    templateScale_ = Scale;
    fitToScreen(Screen::height());
    findPlayer();
}

void AbstractRadarSystem::fitToScreen(int screenHeight) {
    fittedHeight_ = screenHeight;
    const float h = float(screenHeight);
    Size = h * RelationalSize;
    // With a height of 1080 and a RelationalSize of 0.2 the side is 216, and a ScaleIndicator of
    // 0.5 gives 216 x 0.5 / 180 = 0.6.
    NavIconScaleMultipier = Size * ScaleIndicator / 180.0f;
    if (RelationalCompassSize > 0.0f) CompassSize = Size * RelationalCompassSize;
    // A height of 1440 gives 1.44 and turns a template Scale of 10 into about 6.94; a height of
    // 720 is clamped to 1 and leaves it at 10.
    const float factor = std::clamp(h / 1000.0f, 1.0f, 5.0f);
    Scale = templateScale_ / factor;
}

void AbstractRadarSystem::refreshMarkerObjects() {
    // Starts again from one empty list per tag, so a repeated refresh adds no duplicates and index
    // i stays in step with ObjectTag.
    markerObjectPositions.assign(ObjectTag.size(), {});
    for (size_t i = 0; i < ObjectTag.size(); ++i)
        for (GameObject* o : GameObject::findGameObjectsWithTag(ObjectTag[i]))
            markerObjectPositions[i].push_back(o->transform()->position());
}

void AbstractRadarSystem::findPlayer() {
    GameObject* found = GameObject::findWithTag("Player");
    // The earlier references stay as they were when no object has the tag.
    if (!found) return;
    player = found;
    playerTransform = found->transform();
}

bool AbstractRadarSystem::playerExists() const {
    return player && playerTransform;
}

void AbstractRadarSystem::update() {
    if (!playerExists()) findPlayer();
    // The window may change size: the side, the icons and the screen factor follow its height.
    if (Screen::height() != fittedHeight_) fitToScreen(Screen::height());
    // ConvertToNavPosition() divides by Scale. The check follows the fit because a template value
    // of zero would come out of it as zero again.
    if (Scale <= 0.0f) Scale = 1.0f;

    const float w = float(Screen::width()), h = float(Screen::height());
    const glm::vec2 o = PositionOffset + RelationalOffset * h;
    const float halfWidth = float(Screen::width() / 2);  // an integer division, as the layout has it
    switch (PositionAlignment) {
        case Alignment::None:
        case Alignment::LeftTop:
            inposition = o;
            break;
        case Alignment::RightTop:
            inposition = {w - Size + o.x, o.y};
            break;
        case Alignment::LeftBot:
            inposition = {o.x, h - Size + o.y};
            break;
        case Alignment::RightBot:
            inposition = {w - Size + o.x, h - Size + o.y};
            break;
        case Alignment::MiddleTop:
            inposition = {halfWidth - Size * 0.5f + o.x, Size + o.y};
            break;
        case Alignment::MiddleBot:
            inposition = {halfWidth - Size * 0.5f + o.x, h - Size + o.y};
            break;
    }

    const GameManager::GameMode mode = GameManager::instance().gameMode;
    if (lastGameMode != mode || Registry::getInt("doRadarRefresh") == 1) {
        refreshMarkerObjects();
        lastGameMode = mode;
        // Job positions turn their tags within a second of a mode change.
        invoke("refreshMarkerObjects", 2.0f);
        // Lowered once served, or the lists would be rebuilt and another delayed refresh scheduled
        // every frame.
        Registry::setInt("doRadarRefresh", 0);
    }
}

glm::vec2 AbstractRadarSystem::ConvertToNavPosition(const glm::vec3& pos) const {
    const Transform* t = playerTransform.get();
    if (!t) return glm::vec2(0.0f);
    const glm::vec3 p = t->position();
    const float half = Size * 0.5f;
    // Screen y grows downwards, hence the minus for north: at Scale 10 a marker 500 east and 300
    // north lies 50 pixels right of the centre and 30 above it.
    return {inposition.x + half + (pos.x - p.x) / Scale, inposition.y + half - (pos.z - p.z) / Scale};
}

void AbstractRadarSystem::drawMarker(const std::string& tag, const glm::vec3& p, const glm::vec3& from,
                                     const std::shared_ptr<Image>& icon, float k, bool pin) {
    const float half = Size * 0.5f;
    const glm::vec2 c = centre();
    const glm::vec2 q = ConvertToNavPosition(p);
    glm::vec2 at = q;
    // For a side of 216 and an icon 32 wide the limit is 108 x 1.3 - 16 = 124.4 pixels from the
    // centre.
    if (glm::distance(q, c) + float(icon->width / 2) >= half * 1.3f) {
        if (!pin) return;
        const float dx = p.x - from.x, dz = p.z - from.z;
        glm::vec2 e(0.0f);
        // The longer axis goes to the edge and the other shrinks in proportion: with half 108, dx
        // 4000 and dz 1000 give (108, -27). With both zero the icon stays at the centre.
        if (std::abs(dx) > std::abs(dz)) {
            e.x = half * (dx >= 0.0f ? 1.0f : -1.0f);
            e.y = std::abs(e.x / dx) * -dz;
        } else if (dz != 0.0f) {
            e.y = half * (dz <= 0.0f ? 1.0f : -1.0f);
            e.x = dx * std::abs(e.y / dz);
        }
        at = c + e;
    }
    const float side = NavIconScaleMultipier * float(icon->width) / k;
    const Rect rect{at.x - side * 0.5f, at.y - side * 0.5f, side, side};
    drawn_.push_back({rect, icon.get(), tag});
    Gui::drawTexture(rect, icon);
}

void AbstractRadarSystem::onGUI() {
    // Cleared before the early return, so a pass that draws nothing also lists no icons.
    drawn_.clear();
    drewLastPass_ = false;
    if (!Show || TimerUtil::paused() || !playerExists() || GameManager::instance().isGameFinished) return;

    // Gui's colour and matrix are shared state; without putting them back at the end, the radar's
    // tint and turn would carry over to later drawing.
    const glm::vec4 colorBefore = Gui::color;
    const glm::mat3 matrixBefore = Gui::matrix;
    Gui::color = ColorMult;
    const Rect square{inposition.x, inposition.y, Size, Size};
    if (PlateColor.w > 0.0f) Gui::fillRect(square, PlateColor);

    const float yaw = playerTransform->eulerAngles().y;
    const glm::vec2 c = centre();
    markerTurn_ = MapRotation ? -yaw : 0.0f;
    if (MapRotation) Gui::rotateAroundPivot(-yaw, c);

    // A template with fewer icons than tags draws the tags that have one.
    if (Navtexture.size() < ObjectTag.size() && !warnedShortIcons_) {
        warnedShortIcons_ = true;
        Log::warn("radar \"{}\": {} tags but {} icons; the tags from \"{}\" on are not drawn",
                  gameObject()->name(), ObjectTag.size(), Navtexture.size(), ObjectTag[Navtexture.size()]);
    }
    // The snapshot is as long as ObjectTag was at the last refresh, so it bounds the loop as well.
    const size_t tags = std::min({ObjectTag.size(), Navtexture.size(), markerObjectPositions.size()});
    for (size_t i = 0; i < tags; ++i)
        if (Navtexture[i]) DrawNav(ObjectTag[i], markerObjectPositions[i], Navtexture[i]);

    // Drawn while the map's turn is still in force, so with heading up the background turns with
    // the markers.
    if (NavBG) Gui::drawTexture(square, NavBG);
    // Back to north up for heading up; for north up the centre icon turns with the heading.
    Gui::rotateAroundPivot(yaw, c);
    // At heading 90 this is -90 + 90 = 0 with heading up, and 0 + 90 = 90 with north up.
    compassTurn_ = markerTurn_ + yaw;
    if (NavCompass)
        Gui::drawTexture({c.x - CompassSize * 0.5f, c.y - CompassSize * 0.5f, CompassSize, CompassSize},
                         NavCompass);
    Gui::color = colorBefore;
    Gui::matrix = matrixBefore;
    drewLastPass_ = true;
}
