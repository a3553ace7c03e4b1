/*
 * Stores a pose relative to the parent and works out world values on demand by walking up the
 * parent chain. World setters convert through the parent's inverse, store the local value and call
 * markChanged, so a child follows its parent without being rewritten. setParent refuses a parent
 * that would close a loop, since the walks up the chain would then not end.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"

std::shared_ptr<Transform> Transform::shared_from_this() {
    // The aliasing constructor shares the game object's ownership count while pointing here, so a
    // Ref to the transform empties with its object.
    return std::shared_ptr<Transform>(gameObject_->shared_from_this(), this);
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    markChanged();
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    markChanged();
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::eulerAngles() const {
    return math::eulerAngles(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(math::euler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return math::eulerAngles(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(math::euler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled
    // child turned 90 degrees about z still reports x as 2, though its x axis lies along the
    // parent's unscaled y.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * math::kForward;
}
glm::vec3 Transform::up() const {
    return rotation() * math::kUp;
}
glm::vec3 Transform::right() const {
    return rotation() * math::kRight;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    // Scale, then rotation, then offset: with scale 2, no rotation and position (5, 0, 0), the
    // point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    const glm::vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse; it gives 0 instead of an infinity or NaN that would
    // spread into stored positions.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Scaling the rotation's columns gives rotation times scale, the same order as transformPoint.
    glm::mat4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

void Transform::translate(const glm::vec3& delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = math::euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the transform's own.
    if (worldSpace)
        setRotation(r * rotation());
    else
        setLocalRotation(localRotation_ * r);
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (math::isZero(dir)) return;
    setRotation(math::lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
    // The world pose must be read before parent_ changes, because the getters walk through it.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    ++hierarchyChanges_;
    markChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // A child of world scale 2 under a parent of scale 4 gets 0.5; where the parent's scale is
        // 0, the world value is kept.
        localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    }
    gameObject_->parentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

Transform* Transform::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    // Siblings may share a name: for "Wing/Flap", a first Wing without a Flap is passed over and
    // the next Wing is tried.
    for (Transform* c : children_) {
        if (c->gameObject_->name() != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform* ancestor) const {
    // The walk starts at the transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::detachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    ++hierarchyChanges_;
    child->markChanged();
}
