/*
 * Grows a world-space box over the transformed mesh corners of a hierarchy's renderers; with
 * nothing to draw it stays inverted, which empty() reports.
 */
#include "content/world/RenderedBounds.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

RenderedBounds RenderedBounds::of(GameObject* root, bool includeInactive) {
    RenderedBounds b;
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(includeInactive)) {
        if (!r->enabled() || !r->mesh || r->mesh->empty()) continue;
        const glm::mat4 m = r->transform()->localToWorldMatrix();
        // The bits of i pick the corner: 5 takes max x, min y and max z. Under rotation any of the
        // eight can become an extreme.
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner((i & 1) ? r->mesh->boundsMax.x : r->mesh->boundsMin.x,
                                   (i & 2) ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                                   (i & 4) ? r->mesh->boundsMax.z : r->mesh->boundsMin.z);
            const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
            b.min = glm::min(b.min, w);
            b.max = glm::max(b.max, w);
        }
    }
    return b;
}
