#include "menus/PilotBarScript.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/PlayerModel.h"

void PilotBarScript::onEnable() {
    // A stored rank out of range (an edited save) shows the nearest rank.
    const int rank = std::clamp(PlayerModel::instance().playerRank(), 0, int(ranks.size()) - 1);
    if (currentText) currentText->text = ranks[size_t(rank)];
    if (rankObject && rankObject->material) rankObject->material->mainTexture = rankIcons[size_t(rank)];
}
