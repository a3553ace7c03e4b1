#pragma once
// Where a named object shows on screen, for scripted touches on an on-screen object ("tap the button
// Play"). The topmost camera that draws the object's layer and has it inside its viewport decides;
// the point is the centre of the object's mesh (or text) bounds, else its position.
#include <optional>
#include <string>

#include <glm/glm.hpp>

class ScreenLocator {
  public:
    // Pixels with the origin at the bottom left (as touches); nullopt when no active object has the
    // name or no camera shows it.
    static std::optional<glm::vec2> locate(const std::string& objectName);
};
