#pragma once
// Scenes addressed by name ("Scenes/menu", "Scenes/world"). A scene is a builder that creates its
// objects in the current world. Loading replaces every loaded object except those kept alive across
// loads; see World::loadScene.
#include <functional>
#include <string>
#include <vector>

class Scenes {
  public:
    using Builder = std::function<void()>;
    static void define(const std::string& name, Builder builder);
    static bool exists(const std::string& name);
    static const Builder* builder(const std::string& name);
    static std::vector<std::string> names();
};
