#pragma once
// A named, tagged and layered scene object with a transform and components. Objects are owned by their
// world; hold them across frames with Ref<GameObject>, which reads as none once the object is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Creates an active object in the current world (optionally under a parent).
    static GameObject* create(const std::string& name = "GameObject", Transform* parent = nullptr);

    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return world_; }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    const std::string& name() const { return name_; }
    void setName(const std::string& name);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer;
        transform_.markChanged();  // physics reads layers with the poses
    }
    // By name; the layer is created on first use.
    void setLayer(const std::string& layerName);
    std::string layerName() const;
    // Sets the layer of this object and all its descendants.
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Components of an object that becomes active for the first time are created inside this call.
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_; }
    // Counts up in the order the world made its objects (the order of World::objects).
    uint64_t serial() const { return serial_; }

    // Adds a component; it is created (and enabled) at once when the object is active.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // This object and its descendants depth first, in child order; inactive ones only on request.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) {
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collectInChildren<T>(this, includeInactive, out);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component of this object that registered it. False when none did.
    bool sendMessage(const std::string& method);
    // The same on this object and every active descendant.
    void broadcastMessage(const std::string& method);

    // Searches of the current world: active objects only, the first in creation order.
    static GameObject* find(const std::string& name);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);
    // Takes effect at the end of the frame (after `delay` game seconds when given).
    static void destroy(GameObject* object, float delay = 0.0f);
    static void destroy(Component* component);
    // Keeps the object (a root) alive across scene loads.
    static void dontDestroyOnLoad(GameObject* object);

    int scene() const { return scene_; }

  private:
    friend class World;
    friend class Transform;
    void attach(std::shared_ptr<Component> component);
    void parentChanged();
    template <typename T>
    static void collectInChildren(GameObject* o, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !o->activeInHierarchy_) return;
        for (const auto& c : o->components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : o->transform_.children())
            collectInChildren<T>(child->gameObject(), includeInactive, out);
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the world when the object joins it
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t serial_ = 0;
    int scene_ = 0;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};
