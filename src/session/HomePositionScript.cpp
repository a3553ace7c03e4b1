/*
 * Keeps a home's look, radar tag, trigger and animation in step with its ownership, the game mode
 * and the aircraft's distance. awake caches the parts and applies the look, and start has refresh
 * run once a second by its exposed name. A collider on the Player layer entering the trigger is
 * reported to GameManager, which calls setup again after a purchase.
 */
#include "session/HomePositionScript.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "session/GameManager.h"

void HomePositionScript::awake() {
    exposeMethod("refresh", &HomePositionScript::refresh);
    if (GameManager::instance().isMissionOrTraining()) {
        GameObject::destroy(gameObject());
        return;
    }
    thisAnimator = gameObject()->getComponentInChildren<Animator>(true);
    thisPosition = transform()->position();
    thisCollider = gameObject()->getComponent<Collider>();
    setup();
}

void HomePositionScript::start() {
    invokeRepeating("refresh", 1.0f, 1.0f);
}

void HomePositionScript::setup() {
    const bool owned = PlayerModel::instance().isHomeBought(gameObject()->name());
    gameObject()->setTag(owned ? kOwnedTag : kForSaleTag);
    if (MeshRenderer* r = icon.get()) r->material = owned ? ownedHomeMaterial : homeMaterial;
    if (MeshRenderer* r = stand.get()) r->material = owned ? ownedStandMaterial : standMaterial;
    if (MeshRenderer* r = light.get()) r->material = owned ? ownedLightMaterial : lightMaterial;
    // Set after the tag, so a reader of this flag finds the new tag in place.
    Registry::setInt("doRadarRefresh", 1);
}

// The disabled flag remembers the last switch, so the collider is touched only when a contract
// begins or ends, not on each tick.
void HomePositionScript::followContract() {
    const bool contract = GameManager::instance().gameMode == GameManager::GameMode::Job;
    if (contract && !disabled) {
        disable();
        disabled = true;
    } else if (!contract && disabled) {
        enable();
        disabled = false;
    }
}

void HomePositionScript::refresh() {
    // Comes before the animator check, so a home without an animator still follows contracts.
    followContract();
    Animator* animator = thisAnimator.get();
    if (!animator) return;
    // Height counts too, and exactly 5000 m is still near.
    const bool near = glm::distance(thisPosition, Registry::vehicleCurrentPosition) <= kAnimationRange;
    if (animator->enabled() != near) animator->setEnabled(near);
}

void HomePositionScript::enable() {
    if (Collider* c = thisCollider.get()) c->setEnabled(true);
}

void HomePositionScript::disable() {
    if (Collider* c = thisCollider.get()) c->setEnabled(false);
}

void HomePositionScript::onTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->layer() != Layers::id("Player")) return;
    GameManager::instance().enterHomePositionEvent(this);
}
