/*
 * The object's side of the scene: it keeps its own name, tag, layer, active flag and component
 * list, and tells its World about changes that affect lookups or activity. Messages go to
 * components by method name and down the child tree. The static searches ask the current world,
 * while destroy() and dontDestroyOnLoad() use the world the object belongs to.
 */
#include "platform/GameObject.h"

#include "platform/Layers.h"
#include "platform/World.h"

GameObject* GameObject::create(const std::string& name, Transform* parent) {
    return World::current().createObject(name, parent);
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(this) {}

// Searches by name and tag remember their answers; a new name or tag makes them look again.
void GameObject::setName(const std::string& name) {
    name_ = name;
    world_.namesChanged();
}

void GameObject::setTag(const std::string& tag) {
    tag_ = tag;
    world_.namesChanged();
}

GameObject::~GameObject() = default;

void GameObject::setLayer(const std::string& layerName) {
    const int id = Layers::id(layerName);
    // A full layer table gives -1, and the object then keeps its old layer.
    if (id >= 0) setLayer(id);
}

std::string GameObject::layerName() const {
    return Layers::name(layer_);
}

void GameObject::setLayerRecursively(int layer) {
    setLayer(layer);
    for (Transform* child : transform_.children()) child->gameObject()->setLayerRecursively(layer);
}

void GameObject::setActive(bool active) {
    // Only the object's own flag is compared; whether it is active in the hierarchy also depends
    // on its parents.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.activeChanged(this);
}

void GameObject::attach(std::shared_ptr<Component> component) {
    // The owner is set before the world hears of the component, since its methods reach the world
    // through that pointer. The raw pointer is taken first because the move empties the shared
    // one.
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    world_.attached(this, raw);
}

void GameObject::parentChanged() {
    // A new parent can switch the object on or off in the hierarchy even though its own flag is
    // unchanged.
    world_.activeChanged(this);
}

bool GameObject::sendMessage(const std::string& method) {
    bool any = false;
    // Works on a copy, so a called method may add components without breaking the loop, and each
    // one stays alive until the loop ends.
    for (const auto& c : std::vector<std::shared_ptr<Component>>(components_))
        if (!c->destroyed_ && c->callMethod(method)) any = true;
    return any;
}

void GameObject::broadcastMessage(const std::string& method) {
    // An inactive object ends the message for its whole branch.
    if (!activeInHierarchy_) return;
    sendMessage(method);
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        child->gameObject()->broadcastMessage(method);
}

GameObject* GameObject::find(const std::string& name) {
    return World::current().find(name);
}
GameObject* GameObject::findWithTag(const std::string& tag) {
    return World::current().findWithTag(tag);
}
std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    return World::current().findAllWithTag(tag);
}
void GameObject::destroy(GameObject* object, float delay) {
    if (object) object->world_.destroy(object, delay);
}
void GameObject::destroy(Component* component) {
    if (component && component->gameObject()) component->gameObject()->world_.destroy(component);
}
void GameObject::dontDestroyOnLoad(GameObject* object) {
    if (object) object->world_.dontDestroyOnLoad(object);
}
