#pragma once
// A text whose brightness pulses: each frame its colour steps by changeValue down to startColor - range
// (or 0) and back up to startColor + range (or 1). Per frame, not per second, so it pulses on a paused
// page too. Alpha is held at 1.
#include <glm/glm.hpp>

#include "platform/Component.h"

class TextMesh;

class ColorChangeScript : public Component {
  public:
    glm::vec4 startColor{1.0f};
    TextMesh* textMesh = nullptr;
    float range = 0.2f;
    float changeValue = 0.01f;
    bool toDown = true;

    // Sets the text's colour and pulses about it from now on.
    void resetColor(const glm::vec4& color);

  protected:
    void start() override;
    void update() override;
};
