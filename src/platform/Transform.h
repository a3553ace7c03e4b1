#pragma once
// Position, rotation and scale of a scene object and its place in the hierarchy. Children keep the
// order in which they were attached. World values are derived from the parents on every read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    // A shared pointer that lives as long as the owning object, so Ref<Transform> works.
    std::shared_ptr<Transform> shared_from_this();

    // World pose.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    // Euler angles in degrees, each in [0, 360).
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    // Pose relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        markChanged();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        markChanged();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        markChanged();
    }

    // Axes in world space.
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;
    glm::mat4 localToWorldMatrix() const;

    void translate(const glm::vec3& delta, bool worldSpace = false);
    // Rotates by Euler angles (degrees); in local space unless worldSpace.
    void rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents (nullptr for the root); keeps the world pose when worldPositionStays.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'; nullptr when none.
    Transform* find(const std::string& path) const;
    bool isChildOf(const Transform* ancestor) const;

    // Change stamps (main thread only). Every change of a transform's local pose, scale or parent,
    // and of its object's layer, takes the next number of a count kept over the whole run. A cache of
    // world poses filled when the count stood at `count` knows, without any maths: nothing moved at
    // all while changeCount() == count, and this transform's world pose (or layer) is unchanged
    // unless changedSince(count), which looks at its own stamp and its parents'.
    static uint64_t changeCount() { return changeCount_; }
    bool changedSince(uint64_t count) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->stamp_ > count) return true;
        return false;
    }
    // Whether this transform or anything under it changed since `count` (its stamp and every
    // descendant's, kept as they change). A transform moved away keeps the stamp it had here, which
    // only ever errs towards "changed".
    bool subtreeChangedSince(uint64_t count) const { return subtreeStamp_ > count; }
    // Goes up with every change of a parent anywhere: a cache keyed by the topmost ancestor of a
    // transform holds while this stands still.
    static uint64_t hierarchyChanges() { return hierarchyChanges_; }
    void markChanged() {
        stamp_ = ++changeCount_;
        for (Transform* t = this; t; t = t->parent_) t->subtreeStamp_ = stamp_;
    }

  private:
    friend class GameObject;
    friend class World;
    void detachChild(Transform* child);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    uint64_t stamp_ = 0;
    uint64_t subtreeStamp_ = 0;
    static inline uint64_t changeCount_ = 0;
    static inline uint64_t hierarchyChanges_ = 0;
};
