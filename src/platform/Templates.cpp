/*
 * Maps template paths to code that builds objects, and shares prepared parts between instances. A
 * defined path has a builder in one map; a staged path also has its two stages in a second, and a
 * third remembers loaded assets weakly. Loading tries held, then runs the prepare stage and passes
 * the parts to adopt; instantiating an asset looks up its assemble stage by path. The maps have no
 * locks, so parts made on a worker must reach the main thread before adopt.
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
struct Stages {
    Templates::Prepare prepare;
    Templates::Assemble assemble;
};
std::map<std::string, Stages>& staged() {
    static std::map<std::string, Stages> t;
    return t;
}
// Loaded assets by path, while something holds them. Main thread only.
std::map<std::string, std::weak_ptr<TemplateAsset>>& loaded() {
    static std::map<std::string, std::weak_ptr<TemplateAsset>> t;
    return t;
}
}  // namespace

void Templates::define(const std::string& path, Builder builder) {
    staged().erase(path);
    table()[path] = std::move(builder);
}

void Templates::defineStaged(const std::string& path, Prepare prepare, Assemble assemble) {
    // Instantiating by path uses the parts still held (a streamed island, or the scene before's) or
    // prepares them, and the scene holds them while it lasts: a second instance is only assembled.
    table()[path] = [path, prepare, assemble] {
        std::shared_ptr<TemplateAsset> asset = held(path);
        if (!asset) asset = adopt(path, prepare());
        World::current().holdForScene(asset);
        return asset->parts() ? assemble(asset->parts().get()) : nullptr;
    };
    // The builder above has copied both functions, so they may be moved only now; moving them
    // first would leave it nothing dependable to call.
    staged()[path] = {std::move(prepare), std::move(assemble)};
    // Drops the record of parts made by an earlier prepare, so the next load runs the new one
    // instead of reusing them.
    loaded().erase(path);
}

const Templates::Prepare* Templates::preparer(const std::string& path) {
    auto it = staged().find(path);
    return it == staged().end() ? nullptr : &it->second.prepare;
}

const Templates::Assemble* Templates::assembler(const std::string& path) {
    auto it = staged().find(path);
    return it == staged().end() ? nullptr : &it->second.assemble;
}

std::shared_ptr<TemplateAsset> Templates::held(const std::string& path) {
    auto it = loaded().find(path);
    return it == loaded().end() ? nullptr : it->second.lock();
}

std::shared_ptr<TemplateAsset> Templates::adopt(const std::string& path, std::shared_ptr<const void> parts) {
    // An asset already held wins and the parts passed in are dropped, so overlapping loads of one
    // path end up sharing one asset.
    if (auto existing = held(path)) return existing;
    auto asset = std::make_shared<TemplateAsset>(path, std::move(parts));
    // Only a weak pointer is stored: the asset lives as long as the caller or another holder keeps
    // it.
    loaded()[path] = asset;
    return asset;
}

std::shared_ptr<TemplateAsset> Templates::load(const std::string& path) {
    if (!exists(path)) {
        Log::warn("no stored template \"{}\"", path);
        return nullptr;
    }
    if (auto existing = held(path)) return existing;
    const Prepare* prepare = preparer(path);
    // A one-stage template gets an asset with null parts, which makes instantiate build by path
    // instead.
    return adopt(path, prepare ? (*prepare)() : nullptr);
}

GameObject* Templates::instantiate(const std::shared_ptr<TemplateAsset>& asset, Transform* parent) {
    if (!asset) return nullptr;
    const Assemble* assemble = assembler(asset->path());
    if (!assemble || !asset->parts())
        return World::current().instantiate(asset->path(), nullptr, nullptr, parent);
    return World::current().assemble(*assemble, asset->parts().get(), parent);
}

std::vector<std::shared_ptr<TemplateAsset>> Templates::heldAssets() {
    std::vector<std::shared_ptr<TemplateAsset>> out;
    for (const auto& [path, asset] : loaded())
        if (auto held = asset.lock()) out.push_back(std::move(held));
    return out;
}

void Templates::unloadUnusedAssets() {
    // erase returns the following entry, since an erased iterator cannot be advanced.
    for (auto it = loaded().begin(); it != loaded().end();)
        it = it->second.expired() ? loaded().erase(it) : std::next(it);
}

size_t Templates::loadedAssetCount() {
    size_t n = 0;
    // Expired entries can stay in the map until unloadUnusedAssets, so its size would count too
    // many.
    for (const auto& [path, asset] : loaded()) n += asset.expired() ? 0 : 1;
    return n;
}

bool Templates::exists(const std::string& path) {
    return table().count(path) != 0;
}

std::vector<std::string> Templates::paths(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start: "Islands/" finds "Islands/North" but not
    // "Old/Islands/North", and an empty prefix finds every path.
    for (const auto& [path, b] : table())
        if (path.rfind(prefix, 0) == 0) out.push_back(path);
    return out;
}

const Templates::Builder* Templates::builder(const std::string& path) {
    auto it = table().find(path);
    return it == table().end() ? nullptr : &it->second;
}

GameObject* Templates::instantiate(const std::string& path, Transform* parent) {
    return World::current().instantiate(path, nullptr, nullptr, parent);
}

GameObject* Templates::instantiate(const std::string& path, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent) {
    return World::current().instantiate(path, &position, &rotation, parent);
}

std::shared_ptr<AsyncOperation> Templates::loadAsync(const std::string& path) {
    return World::current().loadAsync(path, false);
}
