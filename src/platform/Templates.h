#pragma once
// Stored object templates addressed by resource path ("Planes/Cessna 182", "Islands/North"). A template
// is a builder that creates its object tree in the current world and returns the root. Creating an
// instance creates its components as a loaded scene does: every creation step of the tree runs before
// any of them starts.
//
// A staged template splits its building in two: `prepare` works out everything that needs no scene
// (meshes, height tables, collider sizes) and may run on a worker thread; `assemble` makes the objects
// from those parts on the main thread, quickly. A background load prepares on a worker, so the frame
// only pays for the assembly (and the renderer's first upload of the meshes). The prepared parts are a
// loaded asset: kept while something holds it, shared by the instances made from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class AsyncOperation;
class GameObject;
class Transform;

// A loaded template: its prepared parts (none for a one-stage template). Immutable once made.
class TemplateAsset {
  public:
    TemplateAsset(std::string path, std::shared_ptr<const void> parts)
        : path_(std::move(path)), parts_(std::move(parts)) {}
    const std::string& path() const { return path_; }
    const std::shared_ptr<const void>& parts() const { return parts_; }

  private:
    std::string path_;
    std::shared_ptr<const void> parts_;
};

class Templates {
  public:
    using Builder = std::function<GameObject*()>;
    // Thread-safe work only: no scene objects, no world, no GL, no shared mutable state.
    using Prepare = std::function<std::shared_ptr<const void>()>;
    using Assemble = std::function<GameObject*(const void* parts)>;
    static void define(const std::string& path, Builder builder);
    static void defineStaged(const std::string& path, Prepare prepare, Assemble assemble);
    static bool exists(const std::string& path);
    static std::vector<std::string> paths(const std::string& prefix = "");

    // An instance at the template's own pose (optionally parented, keeping that pose local to the
    // parent); nullptr with a log line when no template has that path.
    static GameObject* instantiate(const std::string& path, Transform* parent = nullptr);
    // An instance at a world pose.
    static GameObject* instantiate(const std::string& path, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent = nullptr);
    // A background load of the template; instantiate its asset() once it is done.
    static std::shared_ptr<AsyncOperation> loadAsync(const std::string& path);
    // Loads at once (a staged template is prepared on the calling thread, unless its asset is still
    // held); nullptr with a log line when no template has that path.
    static std::shared_ptr<TemplateAsset> load(const std::string& path);
    // An instance from a loaded asset, at the template's own pose (kept local to `parent`).
    static GameObject* instantiate(const std::shared_ptr<TemplateAsset>& asset, Transform* parent = nullptr);
    // Forgets the loaded assets that nothing holds any more (their meshes go with the last instance).
    static void unloadUnusedAssets();
    // Loaded assets still held somewhere.
    static size_t loadedAssetCount();

    static const Builder* builder(const std::string& path);
    // The preparing stage of a staged template, or none.
    static const Prepare* preparer(const std::string& path);
    static const Assemble* assembler(const std::string& path);
    // The asset of `path` made from parts prepared elsewhere (a worker), remembered while held.
    static std::shared_ptr<TemplateAsset> adopt(const std::string& path, std::shared_ptr<const void> parts);
    // The asset of `path` while something still holds it, else none.
    static std::shared_ptr<TemplateAsset> held(const std::string& path);
    // Every loaded asset still held somewhere.
    static std::vector<std::shared_ptr<TemplateAsset>> heldAssets();
};
