#pragma once
// Text drawn in the world (signs, the cockpit's readouts, page titles seen by the UI camera). The
// glyphs lie in the object's x-y plane, reading along +x with +y up, facing a camera that looks along
// +z. '\n' breaks lines. One line is characterSize x fontSize / 10 metres high (fontSize 0 counts as
// 10), so the defaults give lines one metre high.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextAnchor.h"

class TextMesh : public Component {
  public:
    std::string text;
    float characterSize = 1.0f;
    int fontSize = 0;
    float lineSpacing = 1.0f;  // multiple of the line height
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    glm::vec4 color{1.0f};
    float offsetZ = 0.0f;  // metres along the object's z, to lift text off a panel

    // The glyph mesh in the object's space, rebuilt when a field above changed since the last call.
    const std::shared_ptr<Mesh>& mesh();
    // Unlit and transparent, with the font atlas; its colour is `color`.
    const std::shared_ptr<Material>& material();
    // Extent of the laid-out text in the object's space (metres).
    glm::vec2 size();

  private:
    void rebuild();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    glm::vec2 size_{0.0f};
    // What the mesh was built from.
    std::string builtText_;
    float builtCharacterSize_ = -1.0f;
    int builtFontSize_ = -1;
    float builtLineSpacing_ = -1.0f;
    TextAnchor builtAnchor_ = TextAnchor::UpperLeft;
    TextAlignment builtAlignment_ = TextAlignment::Left;
    float builtOffsetZ_ = 0.0f;
};
