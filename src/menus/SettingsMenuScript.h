#pragma once
// The settings page of both scenes: a row of choice buttons per setting (SettingsRows), each row with
// one selection mark that slides to the chosen button, and beside the time buttons the device clock and
// the fast-day clock, both ticking. A choice is stored at once (GameSettings is the only store; choosing
// the active one stores it again, plays the click and sends its event); the mark then slides 0.1 of the
// way per frame (not game time, so it slides on a paused game's page too). One slot: a choice in another
// row takes the slide over and the mark that was sliding stays where it is.
//
// Each time the page shows, every mark is placed at once at the stored choice.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"

class TextMesh;
class Transform;

class SettingsMenuScript : public Component {
  public:
    // The mark of one row of SettingsRows::all() and its local position on each choice, in button order.
    struct RowMarks {
        Transform* icon = nullptr;
        std::vector<glm::vec3> positions;
    };
    static constexpr float kSlideFactor = 0.1f;   // of the remaining way, per frame
    static constexpr float kSlideDone = 0.0001f;  // local units

    std::vector<RowMarks> marks;  // set by the page's layout, one per row
    glm::vec3 destination{0.0f};
    bool isSelectLerp = false;
    Transform* thisTransform = nullptr;
    TextMesh* realDaysText = nullptr;  // "HH:mm:ss" of the device clock
    TextMesh* fastDaysText = nullptr;  // the fast-day clock

    // One step of the sliding mark.
    void selectLerp();
    // Every mark at its row's stored choice, without sliding.
    void placeMarks();

  protected:
    void onEnable() override;
    void update() override;

  private:
    void choose(size_t row, size_t choice);
};
