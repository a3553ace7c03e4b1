/*
 * Runs the engine's frame loop and carries scene objects through creation, activation, destruction
 * and scene changes. frame() takes systems and component hooks through a fixed series of phases,
 * while destroys and scene loads asked for meanwhile wait in queues until the phases are over.
 * Changes to objects raise an epoch that makes the component lists and the name and tag searches
 * gather afresh. Per-component flags record which hooks have run, so activate can meet a component
 * again without repeating them. Builds hold awake and onEnable back until the outermost endBuild.
 */
#include "platform/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace {
World* gCurrent = nullptr;
// Frames a background load takes before it completes.
constexpr int kAsyncLoadFrames = 3;
}  // namespace

// previous_ is read before gCurrent is overwritten, so worlds form a stack and must be destroyed
// in the reverse order of creation.
World::World() : previous_(gCurrent) {
    gCurrent = this;
}

World::~World() {
    // Destroy every object while the world is still current, so components can reach it. Index loop:
    // an onDestroy may create objects.
    for (size_t i = 0; i < objects_.size(); ++i) {
        // Only roots are destroyed here, as destroyNow takes the children along. The raw pointer
        // stays good when a hook grows objects_, because the vector holds shared pointers.
        GameObject* o = objects_[i].get();
        if (o->transform_.parent_ == nullptr && !o->destroyed_) destroyNow(o);
    }
    // Objects go before the systems, and both before gCurrent changes, so a component's destructor
    // can still reach them.
    objects_.clear();
    systems_.clear();
    gCurrent = previous_;
}

World& World::current() {
    return *gCurrent;
}
World* World::currentOrNull() {
    return gCurrent;
}

// ---------------------------------------------------------------------------------------------------
// The frame

void World::frame(float realDeltaTime) {
    using Clock = std::chrono::steady_clock;
    auto mark = Clock::now();
    // Milliseconds since the previous mark, which moves on.
    const auto lap = [&mark] {
        const auto now = Clock::now();
        const float ms = std::chrono::duration<float, std::milli>(now - mark).count();
        mark = now;
        return ms;
    };
    inFrame_ = true;
    // A negative time counts as zero and a long hitch is cut. unscaledTime adds the cut value, so
    // it falls behind the wall clock after a hitch.
    const float dt = std::clamp(realDeltaTime, 0.0f, Time::kMaxFrameTime);
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // With a timeScale of 0 the scaled clock stands still and delayed destroys wait, while updates
    // and drawing go on.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    scheduler_.setNow(time_.time);

    // 1. Input first, so a click is seen in the frame it happens.
    for (auto& s : systems_) s->beginFrame(*this, dt);
    phaseCosts_.input = lap();
    // 2. Fixed steps: as many as the scaled time asks, at most kMaxFixedStepsPerFrame.
    runFixedSteps();
    phaseCosts_.fixedSteps = lap();
    // 3. Starts, then every frame's update.
    runStarts();
    runUpdates();
    phaseCosts_.update = lap();
    // 4. Scheduled calls that fell due, then routines.
    scheduler_.run(time_.time);
    routines_.run(time_);
    phaseCosts_.scheduled = lap();
    // 5. Cameras, then the immediate-mode pass.
    for (auto& s : systems_) s->render(*this);
    phaseCosts_.render = lap();
    runGUI();
    phaseCosts_.gui = lap();
    // 6. Destroys, background loads, scene loads.
    for (auto& t : timedDestroys_)
        if (t.object && t.at <= time_.time) destroy(t.object.get());
    // destroy without a delay only queues, so the loop above does not change this list while
    // walking it. Entries whose object is already gone are dropped as well.
    timedDestroys_.erase(
        std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                       [&](const TimedDestroy& t) { return !t.object || t.at <= time_.time; }),
        timedDestroys_.end());
    flushDestroys();
    processAsyncLoads();
    // performSceneLoad sets the count to 2. A background scene load has just run above, so 2
    // becomes 1 here at once and the assets go after the new scene's first frame. A load through
    // pendingScene_ comes after this line and keeps them one frame longer.
    if (carriedFrames_ > 0 && --carriedFrames_ == 0) carriedAssets_.clear();
    if (!pendingScene_.empty()) {
        std::string name;
        // The name is taken out first, so a loadScene call made while the new scene is being built
        // is kept for the end of the next frame.
        std::swap(name, pendingScene_);
        performSceneLoad(name);
    }
    for (auto& s : systems_) s->endFrame(*this);
    phaseCosts_.endFrame = lap();
    inFrame_ = false;
}

void World::redraw() {
    // Makes a loadScene call from a drawing hook wait for the next frame() instead of destroying
    // objects under the loop.
    inFrame_ = true;
    for (auto& s : systems_) s->render(*this);
    runGUI();
    inFrame_ = false;
}

int World::simulate(float seconds, float frameTime) {
    int frames = 0;
    // Rounds to whole frames: at 1/45, 1 second gives 45 frames and 0.03 seconds gives 1.35, so 1.
    // frameTime must not be zero.
    const int count = int(std::lround(seconds / frameTime));
    for (; frames < count; ++frames) frame(frameTime);
    return frames;
}

// Banks the scaled frame time and spends it in whole steps. If the cap is hit with 3.4 steps still
// owed, 0.4 is kept and 3 are lost, so fixedTime falls behind time.
void World::runFixedSteps() {
    const double step = Time::kFixedDeltaTime;
    time_.accumulator += time_.deltaTime;
    int steps = 0;
    // The small tolerance lets a sum that rounding left just under a full step count as one.
    while (time_.accumulator + 1e-9 >= step && steps < Time::kMaxFixedStepsPerFrame) {
        time_.accumulator -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        // A component made in one step is thus started before its first fixedUpdate in the next.
        runStarts();
        // These raw pointers stay good because destroy only queues; calling flushDestroys from a
        // hook could free a component still to come.
        for (Component* c : phaseComponents(kFixedUpdate))
            if (c->started_ && c->isActiveAndEnabled()) {
                c->fixedUpdate();
                // The flag may turn true during the call; stale lists are rebuilt at the next
                // phase, without this component.
                if (c->noFixedUpdate_) phaseStale_ = true;
            }
        for (auto& s : systems_) s->fixedStep(*this, Time::kFixedDeltaTime);
        time_.inFixedStep = false;
        ++steps;
    }
    // Time the loop could not catch up is dropped rather than carried into a spiral.
    if (steps == Time::kMaxFixedStepsPerFrame) time_.accumulator = std::fmod(time_.accumulator, step);
    time_.fixedStepsThisFrame = steps;
}

void World::runStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Ref<Component>> pending;
    // Taken out first, as start() may enable more components; theirs wait in the fresh list for
    // the next runStarts.
    pending.swap(pendingStarts_);
    for (auto& ref : pending) {
        Component* c = ref.get();
        // A component enabled, disabled and enabled again before its start is queued twice;
        // started_ drops the second entry.
        if (!c || c->destroyed_ || c->started_) continue;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        } else {
            pendingStarts_.push_back(ref);  // starts when it is first enabled and active
        }
    }
}

// A component first enabled during this pass has not started, so its first update comes in a later
// frame.
void World::runUpdates() {
    for (Component* c : phaseComponents(kUpdate))
        if (c->started_ && c->isActiveAndEnabled()) {
            c->update();
            if (c->noUpdate_) phaseStale_ = true;
        }
}

void World::runGUI() {
    for (auto& s : systems_) s->beginGUI(*this);
    for (Component* c : phaseComponents(kGUI))
        if (c->started_ && c->isActiveAndEnabled()) {
            c->onGUI();
            if (c->noGUI_) phaseStale_ = true;
        }
    for (auto& s : systems_) s->endGUI(*this);
}

std::vector<Component*> World::liveComponents() const {
    // Kept between changes: a world of thousands of objects is walked only when one came, went, got
    // a component or changed its active state. Callers get a copy, as the frame's work may change it.
    if (liveChanged_) {
        live_.clear();
        for (const auto& o : objects_) {
            if (o->destroyed_ || !o->activeInHierarchy_) continue;
            for (const auto& c : o->components_)
                if (!c->destroyed_) live_.push_back(c.get());
        }
        liveChanged_ = false;
    }
    return live_;
}

// liveComponents clears liveChanged_, so the flag is first carried over into phaseStale_. Calling
// liveComponents from elsewhere would use the flag up and leave the phase lists outdated.
std::vector<Component*> World::phaseComponents(Phase phase) {
    if (liveChanged_) phaseStale_ = true;
    if (phaseStale_) {
        const std::vector<Component*> live = liveComponents();
        for (auto& list : phaseLists_) list.clear();
        for (Component* c : live) {
            if (!c->noFixedUpdate_) phaseLists_[kFixedUpdate].push_back(c);
            if (!c->noUpdate_) phaseLists_[kUpdate].push_back(c);
            if (!c->noGUI_) phaseLists_[kGUI].push_back(c);
        }
        phaseStale_ = false;
    }
    return phaseLists_[phase];
}

// ---------------------------------------------------------------------------------------------------
// Objects and their lifecycle

GameObject* World::createObject(const std::string& name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, name);
    GameObject* raw = object.get();
    // Serials only grow, which lets endBuild tell a build's objects from older ones.
    raw->serial_ = nextSerial_++;
    raw->scene_ = sceneId_;
    objects_.push_back(std::move(object));
    objectsChanged();
    if (parent) raw->transform_.setParent(parent, false);
    // Written directly, without hooks; components get theirs through attached. Under an inactive
    // parent the object starts inactive.
    raw->activeInHierarchy_ = raw->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    return raw;
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

// The first active match in creation order wins, and a miss is remembered as nullptr too. An
// object queued for destruction is still found until flushDestroys runs.
GameObject* World::find(const std::string& name) const {
    if (searchEpoch_ != objectsEpoch_) {
        byName_.clear();
        byTag_.clear();
        searchEpoch_ = objectsEpoch_;
    }
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    GameObject* found = nullptr;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) {
            found = o.get();
            break;
        }
    byName_.emplace(name, found);
    return found;
}

GameObject* World::findWithTag(const std::string& tag) const {
    // Both caches share searchEpoch_, so whichever search sees the new epoch first must clear
    // both, or the other would serve stale pointers.
    if (searchEpoch_ != objectsEpoch_) {
        byName_.clear();
        byTag_.clear();
        searchEpoch_ = objectsEpoch_;
    }
    if (auto it = byTag_.find(tag); it != byTag_.end()) return it->second;
    GameObject* found = nullptr;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) {
            found = o.get();
            break;
        }
    byTag_.emplace(tag, found);
    return found;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// activate walks the object's whole component list, but the flags spare those already awake.
// Inside a build this waits for endBuild.
void World::attached(GameObject* object, Component* component) {
    objectsChanged();
    if (object->activeInHierarchy_ && !building()) activate(object);
}

void World::activeChanged(GameObject* object) {
    const bool parentActive =
        !object->transform_.parent_ || object->transform_.parent_->gameObject()->activeInHierarchy_;
    setHierarchyActive(object, parentActive);
}

void World::setHierarchyActive(GameObject* object, bool parentActive) {
    const bool now = parentActive && object->activeSelf_ && !object->destroyed_;
    const bool was = object->activeInHierarchy_;
    // Set before the hooks run, so they see the new state.
    object->activeInHierarchy_ = now;
    if (now != was) objectsChanged();
    // Parent first on the way up, children first on the way down, as the hierarchy reads.
    if (now && !was && !building()) activate(object);
    if (!now && was && !building()) deactivate(object);
    for (Transform* child : std::vector<Transform*>(object->transform_.children_))
        setHierarchyActive(child->gameObject(), now);
}

// Runs awake once in a component's life, then onEnable if it is enabled, and queues its start. A
// disabled component is awoken but gets no onEnable or start yet.
void World::activate(GameObject* object) {
    // Components added during these calls are handled by their own attach.
    const auto components = object->components_;
    for (const auto& c : components) {
        // An earlier hook in this loop may have destroyed the component or switched the object
        // off.
        if (c->destroyed_ || !object->activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled_ && !c->enabledCalled_ && object->activeInHierarchy_ && !c->destroyed_) {
            c->enabledCalled_ = true;
            c->onEnable();
            if (!c->started_) pendingStarts_.push_back(Ref<Component>(c.get()));
        }
    }
}

void World::deactivate(GameObject* object) {
    const auto components = object->components_;
    for (const auto& c : components) {
        if (c->enabledCalled_) {
            // Cleared before the hook, so a hook that leads back here causes no second onDisable.
            c->enabledCalled_ = false;
            c->onDisable();
        }
        routines_.stopFor(c.get());
    }
}

// Applies the component's own switch. On an inactive object, in a build or before awake it does
// nothing, as activate reads enabled_ later.
void World::refreshEnabled(Component* c) {
    GameObject* object = c->gameObject_;
    if (!object->activeInHierarchy_ || building() || !c->awoken_ || c->destroyed_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->onEnable();
        if (!c->started_) pendingStarts_.push_back(Ref<Component>(c));
    } else if (!c->enabled_ && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
        routines_.stopFor(c);
    }
}

void World::destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0.0f) {
        // Due in scaled time, so a pause postpones it.
        timedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
        return;
    }
    pendingDestroyObjects_.push_back(Ref<GameObject>(object));
}

void World::destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingDestroyComponents_.push_back(Ref<Component>(component));
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // performSceneLoad tests this flag on parentless objects only, so it must sit on the root; the
    // whole tree then stays.
    object->transform_.root()->gameObject()->persistent_ = true;
}

void World::flushDestroys() {
    // Hooks may queue more destroys, so this repeats until both queues stay empty, working on
    // local lists the hooks cannot change.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto objects = std::move(pendingDestroyObjects_);
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyObjects_.clear();
        pendingDestroyComponents_.clear();
        for (auto& c : components)
            if (c) destroyNow(c.get());
        for (auto& o : objects)
            if (o && !o->destroyed_) destroyNow(o.get());
    }
    // Drop the dead from the lists; weak handles to them now read as none.
    if (!deadToSweep_) return;
    deadToSweep_ = false;
    for (auto& o : objects_) {
        auto& list = o->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->destroyed_; }),
                   list.end());
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
        objects_.end());
}

void World::destroyNow(Component* c) {
    if (c->destroyed_) return;
    // onDisable comes before onDestroy and only answers an onEnable that ran; a component that
    // never awoke gets neither.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    c->destroyed_ = true;
    objectsChanged();
    deadToSweep_ = true;
    scheduler_.cancel(c, nullptr);
    routines_.stopFor(c);
}

void World::destroyNow(GameObject* object) {
    if (object->destroyed_) return;
    // The object goes inactive first, then its components and children are destroyed.
    const auto components = object->components_;
    for (const auto& c : components) destroyNow(c.get());
    // Copied, because each child's destroyNow detaches it from this very list.
    for (Transform* child : std::vector<Transform*>(object->transform_.children_))
        destroyNow(child->gameObject());
    object->destroyed_ = true;
    object->activeInHierarchy_ = false;
    objectsChanged();
    deadToSweep_ = true;
    // A parent that lives on must not keep a pointer to a transform about to be freed.
    if (object->transform_.parent_) {
        object->transform_.parent_->detachChild(&object->transform_);
        object->transform_.parent_ = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------
// Builds, templates and scenes

void World::beginBuild() {
    // Only the outermost build records its first serial: if the next is 10, endBuild wakes objects
    // numbered 10 and up, nested builds included.
    if (buildDepth_++ == 0) buildStartSerial_ = nextSerial_;
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    // Every creation step of the build, in creation order, before any start.
    std::vector<GameObject*> built;
    // Gathered first, because an awake may create objects and grow objects_ during the walk.
    for (const auto& o : objects_)
        if (o->serial_ >= buildStartSerial_ && !o->destroyed_) built.push_back(o.get());
    for (GameObject* o : built)
        if (o->activeInHierarchy_ && !o->destroyed_) activate(o);
}

GameObject* World::instantiate(const std::string& path, const glm::vec3* position, const glm::quat* rotation,
                               Transform* parent) {
    const Templates::Builder* builder = Templates::builder(path);
    if (!builder) {
        Log::warn("no stored template \"{}\"", path);
        return nullptr;
    }
    beginBuild();
    GameObject* root = (*builder)();
    if (root) {
        // The parent comes first: the pose below is in world space, and attaching afterwards
        // without keeping the world pose would turn it into a local one.
        if (parent) root->transform_.setParent(parent, false);
        if (position) root->transform_.setPosition(*position);
        if (rotation) root->transform_.setRotation(*rotation);
        activeChanged(root);
    }
    // Reached with a null root as well, which keeps the build depth balanced.
    endBuild();
    return root;
}

bool World::loadScene(const std::string& name) {
    if (!Scenes::exists(name)) {
        Log::error("no scene \"{}\"", name);
        return false;
    }
    // A second request in the same frame replaces the first. True means accepted, not yet loaded.
    if (inFrame_)
        pendingScene_ = name;
    else
        performSceneLoad(name);
    return true;
}

std::shared_ptr<AsyncOperation> World::loadSceneAsync(const std::string& name) {
    return loadAsync(name, true);
}

std::shared_ptr<AsyncOperation> World::loadAsync(const std::string& path, bool isScene) {
    auto op = std::make_shared<AsyncOperation>(path);
    op->isScene_ = isScene;
    const bool known = isScene ? Scenes::exists(path) : Templates::exists(path);
    if (!known) {
        Log::error("no {} \"{}\" to load", isScene ? "scene" : "stored template", path);
        // An unknown name returns an operation already finished as failed, so a caller polling it
        // does not wait forever.
        op->done_ = true;
        op->succeeded_ = false;
        op->progress_ = 1.0f;
        return op;
    }
    op->framesLeft_ = kAsyncLoadFrames;
    if (!isScene) {
        // A staged template's parts are worked out on a worker thread, unless they are still held.
        op->asset_ = Templates::held(path);
        // A template without a preparer gets no worker; processAsyncLoads loads it when its frames
        // are up.
        const Templates::Prepare* prepare = Templates::preparer(path);
        if (!op->asset_ && prepare) op->pending_ = std::async(std::launch::async, *prepare);
    }
    asyncLoads_.push_back(op);
    return op;
}

void World::holdForScene(std::shared_ptr<TemplateAsset> asset) {
    if (asset && std::find(sceneAssets_.begin(), sceneAssets_.end(), asset) == sceneAssets_.end())
        sceneAssets_.push_back(std::move(asset));
}

GameObject* World::assemble(const std::function<GameObject*(const void*)>& assembleParts, const void* parts,
                            Transform* parent) {
    beginBuild();
    GameObject* root = assembleParts(parts);
    if (root) {
        if (parent) root->transform_.setParent(parent, false);
        activeChanged(root);
    }
    endBuild();
    return root;
}

void World::processAsyncLoads() {
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    // Loads requested while these complete land in the emptied list and count from the next frame.
    loads.swap(asyncLoads_);
    for (auto& op : loads) {
        if (--op->framesLeft_ > 0) {
            // With 3 frames, the count left goes 2, 1, 0 and progress 0.3, 0.6, then 1. A late
            // worker leaves it at 0.6.
            op->progress_ = 0.9f * float(kAsyncLoadFrames - op->framesLeft_) / float(kAsyncLoadFrames);
            asyncLoads_.push_back(op);
            continue;
        }
        if (op->pending_.valid()) {
            if (!deterministicLoads_ &&
                op->pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                asyncLoads_.push_back(op);  // the worker is still at it; look again next frame
                continue;
            }
            try {
                // get() blocks until the worker is done and rethrows what it threw; a failed
                // operation still finishes below.
                op->asset_ = Templates::adopt(op->path_, op->pending_.get());
            } catch (const std::exception& e) {
                Log::error("loading \"{}\" failed: {}", op->path_, e.what());
                op->succeeded_ = false;
            }
        } else if (!op->isScene_ && !op->asset_) {
            op->asset_ = Templates::load(op->path_);
        }
        if (op->isScene_) performSceneLoad(op->path_);
        op->progress_ = 1.0f;
        // Set after a scene has been built, so a finished scene load means its objects exist.
        op->done_ = true;
    }
}

void World::performSceneLoad(const std::string& name) {
    const Scenes::Builder* builder = Scenes::builder(name);
    if (!builder) {
        Log::error("no scene \"{}\"", name);
        return;
    }
    for (auto& s : systems_) s->sceneUnloading(*this);
    // The old scene's loaded templates (its islands' prepared parts) stay through the new scene's first
    // frame: what the new scene makes again (the same island after the menu, a restarted mission) is
    // only assembled, not built twice; what it does not use goes after that frame.
    carriedAssets_ = Templates::heldAssets();
    carriedFrames_ = 2;
    // Cleared only after carriedAssets_ has taken its own hold, or the last pointer to an asset
    // could go here.
    sceneAssets_.clear();
    // Works on a copy, as onDestroy may add objects. Children are skipped because their root
    // decides for the whole tree.
    for (const auto& o : std::vector<std::shared_ptr<GameObject>>(objects_))
        if (!o->destroyed_ && !o->transform_.parent_ && !o->persistent_) destroyNow(o.get());
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(),
                                        [](const Ref<Component>& c) { return !c || c->destroyed_; }),
                         pendingStarts_.end());
    flushDestroys();
    // Raised before the build, so createObject stamps new objects with the new scene's number.
    ++sceneId_;
    sceneName_ = name;
    Log::info("scene \"{}\" loading", name);
    beginBuild();
    (*builder)();
    endBuild();
}
