#include "content/gameui/MessageBackdrop.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

void MessageBackdrop::awake() {
    if (Transform* parent = transform()->parent()) text = parent->gameObject()->getComponent<TextMesh>();
}

void MessageBackdrop::update() {
    if (!text) return;
    const glm::vec2 size = text->size();
    auto* r = gameObject()->getComponent<MeshRenderer>();
    if (r) r->setEnabled(size.x > 0.0f);
    // The plate's mesh is one unit square, centred; the text is anchored at its middle.
    transform()->setLocalScale({size.x + 2.0f * margin.x, size.y + 2.0f * margin.y, 1.0f});
}
