/*
 * Steps a text's colour channels together each frame and turns round when red leaves a band about
 * startColor.
 */
#include "menus/ColorChangeScript.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

void ColorChangeScript::start() {
    if (!textMesh) textMesh = gameObject()->getComponent<TextMesh>();
    if (textMesh) startColor = textMesh->color;
}

void ColorChangeScript::update() {
    if (!textMesh) return;
    const glm::vec4 c = textMesh->color;
    // The turns test the red channel from before this frame's step.
    if (toDown) {
        textMesh->color = glm::vec4(c.x - changeValue, c.y - changeValue, c.z - changeValue, 1.0f);
        // From a red of 0.5 with range 0.2, the fall ends once red was already below 0.3, so it
        // dips slightly past the band.
        if (c.x <= 0.0f || c.x < startColor.x - range) toDown = false;
    } else {
        textMesh->color = glm::vec4(c.x + changeValue, c.y + changeValue, c.z + changeValue, 1.0f);
        if (c.x >= 1.0f || c.x > startColor.x + range) toDown = true;
    }
}

void ColorChangeScript::resetColor(const glm::vec4& color) {
    if (textMesh) textMesh->color = color;
    // Moves the band too, even without a text.
    startColor = color;
}
