#pragma once
// The radar: a square in a corner of the screen showing, around the aircraft, the objects that bear
// the given tags, each tag with its icon, drawn on the immediate-mode pass. World x maps to screen x and
// world z (north) to screen up; height is not shown. Markers beyond the square are pinned to its edge in
// their direction (as each variant says). Two variants differ only in how they draw one tag's markers:
// `FreeModeRadarSystem` (free flight, try, contracts) and `LevelModeRadarSystem` (missions, training).
//
// The marker lists are snapshots of the tagged objects' positions, taken at the start, on a change of
// the game mode (at once and again 2 s later, as job positions change their tags within a second), and
// whenever the `Registry` int "doRadarRefresh" is raised (a ring passed, a home set up, an island
// streamed in); so drawing a frame costs only the arithmetic for the markers of the snapshot.
//
// Sizes follow the screen's height: the side is `RelationalSize` of it, icons scale with the side, and
// `Scale` (world units per radar pixel as set in the template) is divided by the screen factor
// (height / 1000, within 1..5), so a large screen shows more of the world. Nothing is drawn while the
// game is paused, after the play has finished, or before the aircraft exists.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "session/GameManager.h"

class GameObject;
class Transform;

class AbstractRadarSystem : public Component {
  public:
    enum class Alignment {
        None = 0,
        LeftTop = 1,
        RightTop = 2,
        LeftBot = 3,
        RightBot = 4,
        MiddleTop = 5,
        MiddleBot = 6
    };

    // --- Set in the template (pixels unless said) ---
    glm::vec2 inposition{0.0f};          // the square's top-left corner, recomputed every frame
    float RelationalSize = 0.2f;         // the side as a fraction of the screen height
    float Size = 400.0f;                 // the side; from the screen height before the first frame
    float CompassSize = 300.0f;          // the side of the centre icon
    float RelationalCompassSize = 0.0f;  // above 0: CompassSize is this fraction of the side
    std::vector<std::shared_ptr<Image>> Navtexture;  // the icon of each tag, parallel to ObjectTag
    std::vector<std::string> ObjectTag;              // the tags shown, drawn in this order
    std::shared_ptr<Image> NavCompass;               // the centre icon (the aircraft), optional
    std::shared_ptr<Image> NavBG;                    // drawn over the square after the markers, optional
    glm::vec2 PositionOffset{0.0f};                  // added to the aligned position
    // Added to PositionOffset, in screen heights: the corner's margin follows the screen as the side does.
    glm::vec2 RelationalOffset{0.0f};
    Alignment PositionAlignment = Alignment::None;
    float Scale = 1.0f;                  // world units per radar pixel, before the screen factor
    float ScaleIndicator = 0.5f;         // icon size factor
    float NavIconScaleMultipier = 0.0f;  // Size x ScaleIndicator / 180, before the first frame
    bool MapRotation = false;            // heading up instead of north up
    bool Show = true;
    glm::vec4 ColorMult{1.0f};  // the global drawing colour
    // A plate filled under the markers (alpha 0: none), so the icons read over sea and land alike.
    glm::vec4 PlateColor{0.0f};

    // --- State ---
    Ref<GameObject> player;  // the object tagged "Player"
    Ref<Transform> playerTransform;
    std::vector<std::vector<glm::vec3>> markerObjectPositions;  // per tag, at the last refresh
    GameManager::GameMode lastGameMode = GameManager::GameMode::Mission;

    void refreshMarkerObjects();
    void findPlayer();
    bool playerExists() const;
    // The screen point of a world position (the aircraft at the square's centre); (0, 0) without an
    // aircraft.
    glm::vec2 ConvertToNavPosition(const glm::vec3& pos) const;

    // What the last pass drew (the plate, the background and the centre icon are not listed): each
    // icon's square before the map's turn, its picture and its tag. For tests and tools.
    struct DrawnIcon {
        Rect rect;
        const Image* image = nullptr;
        std::string tag;
    };
    const std::vector<DrawnIcon>& drawnIcons() const { return drawn_; }
    bool drewLastPass() const { return drewLastPass_; }
    // Degrees the markers were turned about the centre in the last pass (heading up), and the centre
    // icon's turn.
    float markerTurn() const { return markerTurn_; }
    float compassTurn() const { return compassTurn_; }

    glm::vec2 centre() const { return inposition + glm::vec2(Size * 0.5f); }

  protected:
    // Draws one tag's markers from its snapshot.
    virtual void DrawNav(const std::string& tag, const std::vector<glm::vec3>& objectslists,
                         const std::shared_ptr<Image>& navtexture) = 0;

    // The common frame of DrawNav for one marker at world `p`: inside the square the icon is centred on
    // the marker's point; outside it is pinned to the edge in the direction of `p` seen from `from`
    // (when `pin`), or not drawn. The icon's side is NavIconScaleMultipier x its width / k.
    void drawMarker(const std::string& tag, const glm::vec3& p, const glm::vec3& from,
                    const std::shared_ptr<Image>& icon, float k, bool pin);

    void awake() override;
    void start() override;
    void update() override;
    void onGUI() override;

  private:
    // Size, icon scale and Scale from the screen height (again whenever the height changes).
    void fitToScreen(int screenHeight);

    std::vector<DrawnIcon> drawn_;
    bool drewLastPass_ = false;
    float markerTurn_ = 0.0f, compassTurn_ = 0.0f;
    float templateScale_ = 1.0f;
    int fittedHeight_ = 0;
    bool warnedShortIcons_ = false;
};
