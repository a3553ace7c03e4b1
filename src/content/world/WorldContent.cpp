/*
 * Loads the world file, keeps the result until the program ends and hands pointers into it to the
 * island templates and the scene.
 */
#include "content/world/WorldContent.h"

#include <memory>
#include <vector>

#include "content/world/WorldBuilder.h"
#include "content/world/WorldFile.h"
#include "platform/Scenes.h"
#include "platform/datafile/AssetFolder.h"

namespace {
// Every registration's data stays alive: the templates and the scene defined from it keep pointers.
std::vector<std::unique_ptr<WorldData>>& stored() {
    static std::vector<std::unique_ptr<WorldData>> data;
    return data;
}
}  // namespace

const WorldData* WorldContent::data() {
    return stored().empty() ? nullptr : stored().back().get();
}

void WorldContent::registerAll() {
    auto data = std::make_unique<WorldData>(WorldFile::load(AssetFolder::file("world/world.toml")));
    // Taken before the move: the WorldData itself stays put when the vector grows, so this pointer
    // remains good.
    const WorldData* w = data.get();
    stored().push_back(std::move(data));
    WorldBuilder::defineIslands(*w);
    Scenes::define(kSceneName, [w] { WorldBuilder::buildScene(*w); });
}
