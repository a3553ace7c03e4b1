/*
 * Sets world x to plus or minus half the aspect ratio: 16:9 gives 0.889, 4:3 gives 0.667. If both
 * flags are set, left wins.
 */
#include "content/gameui/GameUIAnchor.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/Screen.h"

void GameUIAnchor::start() {
    ratio = float(Screen::width()) / float(Screen::height());
    if (maxDistance == 0.0f) maxDistance = 5.0f;
    const float d = std::clamp(ratio * 0.5f, 0.0f, maxDistance);
    glm::vec3 p = transform()->position();
    if (right) p.x = d;
    if (left) p.x = -d;
    transform()->setPosition(p);
}
