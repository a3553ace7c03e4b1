#pragma once
// A dark translucent plate behind the message line's text, resized every frame to the text's extent
// plus a margin, so a green or red message stays readable over a bright sky or a white runway. It sits
// on a child of the text's object and reads that object's TextMesh.
#include <glm/glm.hpp>

#include "platform/Component.h"

class TextMesh;

class MessageBackdrop : public Component {
  public:
    glm::vec2 margin{0.03f, 0.012f};  // display units on each side
    TextMesh* text = nullptr;         // the parent's, found at creation

  protected:
    void awake() override;
    void update() override;
};
