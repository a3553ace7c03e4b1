#pragma once
// Starts a background load of a scene by name, in place of every loaded scene.
#include <string>

class SceneLoaderScript {
  public:
    static void loadScene(const std::string& name);
};
