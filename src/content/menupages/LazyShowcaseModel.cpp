/*
 * Builds the slot's model on first enable from the slot's own name, so name and layer must be set
 * before that.
 */
#include "content/menupages/LazyShowcaseModel.h"

#include "content/menu/MenuShowcase.h"
#include "platform/GameObject.h"

void LazyShowcaseModel::onEnable() {
    if (built_) return;
    // Set before the result is known, so an aircraft without a model is not tried again at each
    // showing.
    built_ = true;
    if (GameObject* model = MenuShowcase::buildModel(gameObject()->name(), transform())) {
        model->setName(kModelName);
        model->setLayerRecursively(gameObject()->layer());
        model->setActive(true);
    }
}
