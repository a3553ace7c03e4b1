#pragma once
// Registers the world's content: reads assets/world/world.toml, defines the island templates
// "Islands/<name>" and the scene "Scenes/world". Throws WorldDataError, naming the file and the field,
// when the data is broken; nothing is defined then.
#include "content/world/WorldData.h"

class WorldContent {
  public:
    static void registerAll();
    // The data the scene was built from (read by registerAll), or nullptr before it.
    static const WorldData* data();
    static constexpr const char* kSceneName = "Scenes/world";
};
