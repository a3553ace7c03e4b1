#pragma once
// The level time of a mission or lesson, on a text mesh of the flight display. It counts
// GameManager::timerTime down when the level starts with time on the clock and up from 0 otherwise, in
// physics steps (game time: it stands still while the game is paused). Every 0.7 s it asks the win
// rule for a star estimate, colours the time by it, and declares the time-out while the estimate is 0.
#include <glm/glm.hpp>

#include "platform/Component.h"

class TextMesh;

class TimerScript : public Component {
  public:
    TimerScript();

    bool isDownTimer = false;
    TextMesh* textMesh = nullptr;  // its own text mesh; none in a scene without a display
    glm::vec4 defaultColor{1.0f};  // at 3 stars; the text mesh's colour before the first frame
    glm::vec4 warningColor{1.0f, 0.8f, 0.1f, 1.0f};   // at 2 stars
    glm::vec4 problemColor{1.0f, 0.15f, 0.1f, 1.0f};  // at 1 or 0 stars
    int calculatedStarCount = 3;

    void updateCalculateLevelStars();

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

  private:
    void updateColor();
};
