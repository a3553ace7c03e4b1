#pragma once
// The one-line message over the flight display ("Use FLAPS for TAKEOFF and LANDING", "COMPLETED!!!").
// It hides its own object before the first frame; show() puts a text up in a colour (black when none is
// given) and schedules hide() after the showing time (2 s when none is given). A new message cancels
// the hide an earlier one scheduled, so every message keeps its own time.
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class TextMesh;

class PlayerUIMessageScript : public Component {
  public:
    static constexpr float kDefaultShowingTime = 2.0f;  // seconds
    TextMesh* textMesh = nullptr;

    PlayerUIMessageScript();

    void show(const std::string& message);
    void show(const std::string& message, float showingTime);
    void show(const std::string& message, const glm::vec4& color);
    void show(const std::string& message, const glm::vec4& color, float showingTime);
    void hide();

    // The flight display's message line (the most recently created one still alive), or none.
    static PlayerUIMessageScript* current();

  protected:
    void awake() override;
    void start() override;

  private:
    static inline Ref<PlayerUIMessageScript> current_;
};
