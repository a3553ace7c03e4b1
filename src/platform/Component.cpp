/*
 * Connects a component to its world. Enabling, timed calls and routines are passed on through the
 * owning GameObject, and without an owner they do nothing. Calls by name end in callMethod(),
 * which looks in the table filled by exposeMethod().
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/World.h"

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::setEnabled(bool enabled) {
    // Setting the same value again must not reach the world, so hooks follow real switches only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) gameObject_->world().refreshEnabled(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::invoke(const std::string& method, float delay) {
    // The interval of -1 marks a single call; invokeRepeating passes a real interval through the
    // same schedule().
    if (gameObject_) gameObject_->world().scheduler().schedule(this, method, delay, -1.0f);
}

void Component::invokeRepeating(const std::string& method, float delay, float interval) {
    if (gameObject_) gameObject_->world().scheduler().schedule(this, method, delay, interval);
}

void Component::cancelInvoke(const std::string& method) {
    if (gameObject_) gameObject_->world().scheduler().cancel(this, &method);
}

void Component::cancelInvoke() {
    // A null name covers every scheduled method of this component.
    if (gameObject_) gameObject_->world().scheduler().cancel(this, nullptr);
}

bool Component::isInvoking(const std::string& method) const {
    return gameObject_ && gameObject_->world().scheduler().isScheduled(this, &method);
}

bool Component::isInvoking() const {
    return gameObject_ && gameObject_->world().scheduler().isScheduled(this, nullptr);
}

bool Component::callMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    it->second();
    return true;
}

void Component::startRoutine(Routine routine) {
    if (gameObject_) gameObject_->world().routines().start(this, std::move(routine));
}
