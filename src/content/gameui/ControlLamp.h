#pragma once
// Lights a control of the flight display while a condition of the control state holds: its panel
// takes the lit colour and its label the lit text (gear down / up, flaps down, brake and reverse held,
// the throttle's percentage). Reads the state every frame; writes nothing but its own looks.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"

struct Material;
class TextMesh;

class ControlLamp : public Component {
  public:
    std::function<bool()> lit;
    std::shared_ptr<Material> panel;  // the control's own panel material
    glm::vec4 offColor{1.0f};
    glm::vec4 onColor{1.0f};
    TextMesh* label = nullptr;          // may be absent
    std::string offText, onText;        // empty onText keeps the label's text
    std::function<std::string()> text;  // when set, the label reads this every frame instead

  protected:
    void update() override;
};
