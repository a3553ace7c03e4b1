/*
 * Maps resource paths to builder functions and passes the creation of instances to the current
 * world, which fetches the builder from here. A world must therefore exist before instantiate or
 * loadAsync is called, while defining and looking up need none.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
std::map<std::string, Templates::Builder>& table() {
    static std::map<std::string, Templates::Builder> t;
    return t;
}
}  // namespace

void Templates::define(const std::string& path, Builder builder) { table()[path] = std::move(builder); }

bool Templates::exists(const std::string& path) { return table().count(path) != 0; }

std::vector<std::string> Templates::paths(const std::string& prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and an empty prefix matches every path.
    for (const auto& [path, b] : table())
        if (path.rfind(prefix, 0) == 0) out.push_back(path);
    return out;
}

const Templates::Builder* Templates::builder(const std::string& path) {
    auto it = table().find(path);
    return it == table().end() ? nullptr : &it->second;
}

GameObject* Templates::instantiate(const std::string& path, Transform* parent) {
    // Null pose pointers leave the root where its builder put it.
    return World::current().instantiate(path, nullptr, nullptr, parent);
}

GameObject* Templates::instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent) {
    return World::current().instantiate(path, &position, &rotation, parent);
}

std::shared_ptr<AsyncOperation> Templates::loadAsync(const std::string& path) {
    return World::current().loadAsync(path, false);
}
