/*
 * Changes the layer of an object and its whole subtree, recursing through the transforms.
 */
#include "progress/UtilFunctions.h"

#include "platform/GameObject.h"

void UtilFunctions::setLayerRecursively(GameObject* obj, int newLayer) {
    if (!obj) return;
    obj->setLayer(newLayer);
    for (Transform* child : obj->transform()->children()) setLayerRecursively(child->gameObject(), newLayer);
}
