#pragma once
// Stored object templates addressed by resource path ("Planes/Cessna 182", "Islands/North"). A template
// is a builder that creates its object tree in the current world and returns the root. Creating an
// instance creates its components as a loaded scene does: every creation step of the tree runs before
// any of them starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class AsyncOperation;
class GameObject;
class Transform;

class Templates {
public:
    using Builder = std::function<GameObject*()>;
    static void define(const std::string& path, Builder builder);
    static bool exists(const std::string& path);
    static std::vector<std::string> paths(const std::string& prefix = "");

    // An instance at the template's own pose (optionally parented, keeping that pose local to the
    // parent); nullptr with a log line when no template has that path.
    static GameObject* instantiate(const std::string& path, Transform* parent = nullptr);
    // An instance at a world pose.
    static GameObject* instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent = nullptr);
    // A background load of the template; instantiate once it is done.
    static std::shared_ptr<AsyncOperation> loadAsync(const std::string& path);

    static const Builder* builder(const std::string& path);
};
