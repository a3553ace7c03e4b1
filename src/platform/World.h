#pragma once
// The engine's world: every scene object, the frame loop, time, scheduled calls, routines, the loaded
// scene and the engine systems (physics, renderer, input, audio). One world is current at a time;
// game code reaches it through the static helpers of GameObject, Time and Templates.
//
// The frame (see src/platform/README.md for the whole contract):
//   input (systems' beginFrame) -> fixed steps (starts, fixedUpdate, physics, contacts) x N ->
//   starts, update -> scheduled calls -> routines -> render -> immediate-mode pass -> destroys ->
//   scene loads -> systems' endFrame
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/AsyncOperation.h"
#include "platform/EngineSystem.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Scheduler.h"
#include "platform/TimeState.h"

class TemplateAsset;

class World {
  public:
    // The new world becomes the current one; the previous one is current again after it is gone.
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();
    static World* currentOrNull();

    // --- The frame loop ---
    // Runs one frame of `realDeltaTime` seconds (clamped to Time::kMaxFrameTime).
    void frame(float realDeltaTime);
    // Runs frames of `frameTime` until `seconds` of real time have passed; returns the frames run.
    int simulate(float seconds, float frameTime = 1.0f / 45.0f);
    bool inFrame() const { return inFrame_; }
    // Draws the present state once more (cameras, the immediate-mode pass) without advancing time or
    // running any update; for a picture of a run that ended before its frames were drawn.
    void redraw();
    // Wall milliseconds of each phase of the latest frame, for the run's report and benchmarks.
    struct PhaseCosts {
        float input = 0, fixedSteps = 0, update = 0, scheduled = 0, render = 0, gui = 0, endFrame = 0;
    };
    const PhaseCosts& lastPhaseCosts() const { return phaseCosts_; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }

    // --- Engine systems; the world owns them and calls them in the order added ---
    template <typename T>
    T* addSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <typename T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- Objects ---
    GameObject* createObject(const std::string& name, Transform* parent = nullptr);
    // Every object, destroyed ones excluded, in creation order.
    std::vector<GameObject*> objects() const;
    // Goes up whenever an object comes or goes, gets or loses a component, changes its active state,
    // name or tag: a list gathered by a walk over the objects holds while this stands still.
    uint64_t objectsEpoch() const { return objectsEpoch_; }
    GameObject* find(const std::string& name) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    void destroy(GameObject* object, float delay = 0.0f);
    void destroy(Component* component);
    void dontDestroyOnLoad(GameObject* object);
    // Applies pending destroys now (the end of a frame does this).
    void flushDestroys();

    // --- Templates and scenes ---
    GameObject* instantiate(const std::string& path, const glm::vec3* position, const glm::quat* rotation,
                            Transform* parent);
    // Replaces the loaded scene: at the end of the current frame, or at once outside a frame. False
    // (with a log line) when no scene has that name.
    bool loadScene(const std::string& name);
    // A background load; the scene replaces the loaded one a few frames later.
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> loadAsync(const std::string& path, bool isScene);
    // Keeps a loaded template until the scene is replaced (and through the new scene's first frame).
    void holdForScene(std::shared_ptr<TemplateAsset> asset);
    // Makes a staged template's objects from prepared parts, as instantiate does.
    GameObject* assemble(const std::function<GameObject*(const void*)>& assemble, const void* parts,
                         Transform* parent);
    // Background template loads finish after exactly a fixed number of frames, waiting for their
    // worker when it is late (headless runs, which must repeat frame by frame). Otherwise a load
    // finishes at the first frame after its worker is done, and never holds a frame up.
    void setDeterministicLoads(bool deterministic) { deterministicLoads_ = deterministic; }
    bool deterministicLoads() const { return deterministicLoads_; }
    const std::string& sceneName() const { return sceneName_; }
    // Creation steps of objects made inside a build are held until the build ends, so every creation
    // step of a scene or template runs before any start. Builds nest.
    void beginBuild();
    void endBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- Used by GameObject and Component ---
    void attached(GameObject* object, Component* component);
    void activeChanged(GameObject* object);
    void refreshEnabled(Component* component);
    void namesChanged() { objectsChanged(); }

  private:
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };

    void runFixedSteps();
    void runStarts();
    void runUpdates();
    void runGUI();
    void processAsyncLoads();
    void performSceneLoad(const std::string& name);
    void activate(GameObject* object);
    void deactivate(GameObject* object);
    void setHierarchyActive(GameObject* object, bool parentActive);
    void destroyNow(GameObject* object);
    void destroyNow(Component* component);
    std::vector<Component*> liveComponents() const;
    // Which hook a frame phase calls.
    enum Phase { kFixedUpdate, kUpdate, kGUI, kPhases };
    // The live components of a phase (those whose class may have the hook), a copy: the frame's
    // work may change the lists.
    std::vector<Component*> phaseComponents(Phase phase);
    // Something came, went, was renamed, retagged or changed its active state.
    void objectsChanged() {
        liveChanged_ = true;
        objectsEpoch_ = ++epochCounter_;
    }

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    TimeState time_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    std::string sceneName_;
    std::string pendingScene_;
    int sceneId_ = 0;
    // Loaded templates instantiated by path in this scene (holdForScene).
    std::vector<std::shared_ptr<TemplateAsset>> sceneAssets_;
    // Loaded templates of the scene before, held until the end of the new scene's first frame.
    std::vector<std::shared_ptr<TemplateAsset>> carriedAssets_;
    int carriedFrames_ = 0;
    int buildDepth_ = 0;
    uint64_t buildStartSerial_ = 0;
    uint64_t nextSerial_ = 1;
    bool inFrame_ = false;
    PhaseCosts phaseCosts_;
    bool deterministicLoads_ = false;
    // The components of active objects, in creation order, and whether it must be gathered afresh.
    mutable std::vector<Component*> live_;
    mutable bool liveChanged_ = true;
    std::vector<Component*> phaseLists_[kPhases];
    bool phaseStale_ = true;  // a hook was found empty, or live_ changed
    // Searches by name and tag remember their answers until an object changes (objectsEpoch_).
    // Drawn from one count over every world, so a new world never repeats an old one's epoch.
    uint64_t objectsEpoch_ = ++epochCounter_;
    static inline uint64_t epochCounter_ = 0;
    mutable uint64_t searchEpoch_ = ~uint64_t(0);
    mutable std::unordered_map<std::string, GameObject*> byName_, byTag_;
    bool deadToSweep_ = false;  // something was destroyed since flushDestroys last swept the lists
    World* previous_ = nullptr;
};
