#pragma once
// Base of every game component. The world calls the lifecycle hooks in the order written down in
// src/platform/README.md; a component never calls them itself.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Ref.h"
#include "platform/Routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    // Fires onEnable / onDisable only on a switch, and only while the object is active.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // --- Scheduled calls by method name (game time; they stand still at time scale 0) ---
    // Once after `delay` seconds; a delay of 0 runs at the next pass, even at time scale 0.
    void invoke(const std::string& method, float delay);
    // First after `delay`, then every `interval` seconds, without drift.
    void invokeRepeating(const std::string& method, float delay, float interval);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    bool isInvoking(const std::string& method) const;
    bool isInvoking() const;

    // Calls a registered method now; false when this class registered no method of that name.
    bool callMethod(const std::string& method);

    // --- Routines: they run after the frame's scheduled calls and stop with their object ---
    void startRoutine(Routine routine);

  protected:
    // Each class registers the methods that may be called by name (schedules, messages).
    template <typename C>
    void exposeMethod(const std::string& name, void (C::*fn)()) {
        methods_[name] = [this, fn] { (static_cast<C*>(this)->*fn)(); };
    }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The empty hooks note that the class has none of its own, so the frame stops visiting it there.
    virtual void update() { noUpdate_ = true; }
    virtual void fixedUpdate() { noFixedUpdate_ = true; }
    virtual void onTriggerEnter(Collider* other) {}
    virtual void onTriggerStay(Collider* other) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onGUI() { noGUI_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class World;
    friend class GameObject;
    friend class PhysicsWorld;  // hands out trigger and collision callbacks

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool destroyed_ = false;
    bool noUpdate_ = false, noFixedUpdate_ = false, noGUI_ = false;  // the class keeps the empty hook
    std::unordered_map<std::string, std::function<void()>> methods_;
};
