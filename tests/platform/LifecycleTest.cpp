/*
 * Pins down when component callbacks fire and when objects, scenes and template instances appear
 * or vanish. Recorder components append lines such as "a.awake" to a Journal owned by the test,
 * and the assertions compare those lines by sequence, count or index. Each test builds its own
 * World before any object is created, since the static create and find calls take no world
 * argument. Calling frame or simulate then moves time on, which lets pending starts, destroys and
 * requested scene loads take effect. Scene and template builders often capture test locals by
 * reference, so they may run only while the test that defined them is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Recorder.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"
#include "platform/World.h"

namespace {

TEST(Lifecycle, SceneCreationStepsAllRunBeforeAnyStartInSceneOrder) {
    // Declared before the World so that it outlives it: locals are destroyed in reverse order, and
    // recorders still write to the journal while objects are torn down.
    Journal j;
    Scenes::define("Test/lifecycle", [&] {
        auto* a = GameObject::create("A");
        a->addComponent<Recorder>(j, "a");
        auto* b = GameObject::create("B", a->transform());
        b->addComponent<Recorder>(j, "b");
        auto* hidden = GameObject::create("Hidden");
        // Switched off before the recorder is added, so that component never sees an active object
        // and leaves no line, neither at load nor in the first frame.
        hidden->setActive(false);
        hidden->addComponent<Recorder>(j, "hidden");
    });
    World w;
    w.loadScene("Test/lifecycle");
    // Loading alone yields awake and enable, paired per component with parent before child; the
    // starts appear only once a frame runs.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
    w.frame(0.02f);
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedInsideItsFirstActivation) {
    Journal j;
    World w;
    auto* parent = GameObject::create("P");
    // Only the parent is switched off. The child's own flag stays on, yet it counts as inactive
    // through the hierarchy, which holds back its awake.
    parent->setActive(false);
    auto* child = GameObject::create("C", parent->transform());
    child->addComponent<Recorder>(j, "c");
    EXPECT_TRUE(j.lines.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    // No frame has run, so awake and enable must happen inside the setActive call itself.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c.awake", "c.enable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    // A second off and on adds one disable and one enable but no awake, giving totals of 1 awake,
    // 2 enables and 1 disable.
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(j.count("c.awake"), 1);
    EXPECT_EQ(j.count("c.enable"), 2);
    EXPECT_EQ(j.count("c.disable"), 1);
}

TEST(Lifecycle, EnableFiresOnlyOnASwitchFromOffToOn) {
    Journal j;
    World w;
    auto* o = GameObject::create("O");
    auto* r = o->addComponent<Recorder>(j, "r");
    r->setEnabled(true);
    r->setEnabled(true);
    // The single enable comes from adding the component to an active object; both setEnabled(true)
    // calls found it already on.
    EXPECT_EQ(j.count("r.enable"), 1);
    r->setEnabled(false);
    r->setEnabled(false);
    EXPECT_EQ(j.count("r.disable"), 1);
    // A disabled component on an object that goes off and on stays quiet.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(j.count("r.enable"), 1);
    r->setEnabled(true);
    EXPECT_EQ(j.count("r.enable"), 2);
}

TEST(Lifecycle, StartWaitsUntilTheComponentIsEnabled) {
    Journal j;
    World w;
    auto* o = GameObject::create("O");
    auto* r = o->addComponent<Recorder>(j, "r");
    // Disabled before its first frame, the component keeps its start pending rather than losing
    // it. Once enabled, one frame delivers both the start and the first update.
    r->setEnabled(false);
    w.frame(0.02f);
    EXPECT_EQ(j.count("r.start"), 0);
    EXPECT_EQ(r->updates, 0);
    r->setEnabled(true);
    w.frame(0.02f);
    EXPECT_EQ(j.count("r.start"), 1);
    EXPECT_EQ(r->updates, 1);
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Journal j;
    World w;
    auto* o = GameObject::create("Doomed");
    o->setTag("Marked");
    auto* child = GameObject::create("Child", o->transform());
    child->addComponent<Recorder>(j, "child");
    Ref<GameObject> ref(o);
    Ref<Transform> childTransform(child->transform());
    GameObject::destroy(o);
    // Destroy only marks the object: until the frame ends the reference still holds and find still
    // returns it.
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::find("Doomed"), o);
    w.frame(0.02f);
    EXPECT_FALSE(ref);
    // The child was never destroyed by name; it goes with its parent, and references to its parts
    // go empty too.
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(GameObject::find("Doomed"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Marked"), nullptr);
    EXPECT_LT(j.indexOf("child.disable"), j.indexOf("child.destroy"));
}

TEST(Lifecycle, TimedDestroyCountsGameTime) {
    World w;
    Ref<GameObject> ref(GameObject::create("Later"));
    GameObject::destroy(ref.get(), 0.5f);
    // 0.4 s falls short of the 0.5 s delay and the next 0.2 s brings the total to 0.6 s. The 0.1 s
    // margin on either side keeps step rounding from deciding the result.
    w.simulate(0.4f, 0.02f);
    EXPECT_TRUE(ref);
    w.simulate(0.2f, 0.02f);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, SceneLoadReplacesEverythingButPersistentObjects) {
    Journal j;
    Scenes::define("Test/one", [&] {
        GameObject::create("OneOnly")->addComponent<Recorder>(j, "one");
        auto* keep = GameObject::create("Keeper");
        GameObject::dontDestroyOnLoad(keep);
    });
    Scenes::define("Test/two", [&] { GameObject::create("TwoOnly"); });
    World w;
    w.loadScene("Test/one");
    w.frame(0.02f);
    w.loadScene("Test/two");
    // Requested between frames, the load has already replaced the scene when the call returns,
    // with no frame needed.
    EXPECT_EQ(GameObject::find("OneOnly"), nullptr);
    EXPECT_NE(GameObject::find("Keeper"), nullptr);
    EXPECT_NE(GameObject::find("TwoOnly"), nullptr);
    EXPECT_EQ(j.count("one.destroy"), 1);
    EXPECT_EQ(w.sceneName(), "Test/two");
    // An unknown scene name is refused and leaves the current scene in place.
    EXPECT_FALSE(w.loadScene("Test/none"));
    EXPECT_EQ(w.sceneName(), "Test/two");
}

TEST(Lifecycle, SceneLoadRequestedInAFrameHappensAtItsEnd) {
    Scenes::define("Test/a", [] { GameObject::create("InA"); });
    Scenes::define("Test/b", [] { GameObject::create("InB"); });
    World w;
    w.loadScene("Test/a");
    // Static because a member function of a local class cannot use the enclosing function's
    // automatic variables.
    static bool sawAInItsFrame = false;
    struct Loader : Component {
        void update() override {
            World::current().loadScene("Test/b");
            // Looked up after the load request, so finding the old object shows the switch waits
            // for the frame's end.
            sawAInItsFrame = GameObject::find("InA") != nullptr;
        }
    };
    GameObject::create("Loader")->addComponent<Loader>();
    w.frame(0.02f);
    EXPECT_TRUE(sawAInItsFrame);
    EXPECT_NE(GameObject::find("InB"), nullptr);
    EXPECT_EQ(GameObject::find("InA"), nullptr);
}

TEST(Lifecycle, BackgroundSceneLoadReportsProgressThenReplaces) {
    Scenes::define("Test/bg", [] { GameObject::create("Loaded"); });
    World w;
    auto op = w.loadSceneAsync("Test/bg");
    // Starts below any real progress so the first comparison passes even at 0.
    float last = -1;
    int frames = 0;
    // The cap of 10 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!op->isDone() && frames < 10) {
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        EXPECT_EQ(GameObject::find("Loaded"), nullptr);
        w.frame(0.02f);
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::find("Loaded"), nullptr);
    // A missing scene still returns an operation to query, one that reports no success.
    EXPECT_FALSE(w.loadSceneAsync("Test/missing")->succeeded());
}

TEST(Lifecycle, TemplateInstanceIsCreatedBeforeAnyOfItsPartsStarts) {
    Journal j;
    Templates::define("Test/Thing", [&] {
        auto* root = GameObject::create("Thing");
        root->transform()->setPosition({1, 2, 3});
        root->addComponent<Recorder>(j, "root");
        auto* part = GameObject::create("Part", root->transform());
        part->addComponent<Recorder>(j, "part");
        return root;
    });
    World w;
    auto* atOwnPose = Templates::instantiate("Test/Thing");
    ASSERT_NE(atOwnPose, nullptr);
    EXPECT_EQ(atOwnPose->transform()->position(), glm::vec3(1, 2, 3));
    // Checked before the second instantiate, which would add its own lines to the journal.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"root.awake", "root.enable", "part.awake", "part.enable"}));
    // An explicit pose replaces the one the builder set; glm::quat takes w first, so this is the
    // identity rotation.
    auto* placed = Templates::instantiate("Test/Thing", {10, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(placed->transform()->position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(Templates::instantiate("Test/Nothing"), nullptr);
}

TEST(Lifecycle, AStagedTemplateIsPreparedOnceForAScene) {
    // Its parts serve every instance of a scene and the next scene's first frame (a restart, the
    // island after the menu), then go with the scene that used them.
    int prepared = 0;
    Templates::defineStaged(
        "Test/Staged",
        [&prepared]() -> std::shared_ptr<const void> {
            ++prepared;
            // The 7 ends up in the object's name, so counting "Staged7" proves the builder
            // received the prepared parts.
            return std::make_shared<int>(7);
        },
        [](const void* parts) {
            // The parts arrive as an untyped pointer, so this cast must match the type made by the
            // preparing function.
            return GameObject::create("Staged" + std::to_string(*static_cast<const int*>(parts)));
        });
    Scenes::define("Test/twoStaged", [] {
        Templates::instantiate("Test/Staged");
        Templates::instantiate("Test/Staged");
    });
    Scenes::define("Test/empty", [] {});
    World w;
    w.loadScene("Test/twoStaged");
    EXPECT_EQ(prepared, 1);
    int made = 0;
    for (GameObject* o : w.objects()) made += o->name() == "Staged7";
    EXPECT_EQ(made, 2);
    w.frame(0.02f);
    w.loadScene("Test/twoStaged");
    EXPECT_EQ(prepared, 1) << "made again from the parts the scene before held";

    w.loadScene("Test/empty");
    EXPECT_TRUE(Templates::held("Test/Staged")) << "held through the new scene's first frame";
    w.frame(0.02f);
    w.frame(0.02f);
    EXPECT_FALSE(Templates::held("Test/Staged"));
    w.loadScene("Test/twoStaged");
    // With the parts released after the empty scene, loading again has to prepare them a second
    // time.
    EXPECT_EQ(prepared, 2);
}

TEST(Lifecycle, SearchesSeeActiveObjectsFirstInCreationOrder) {
    Journal j;
    World w;
    auto* first = GameObject::create("Same");
    auto* second = GameObject::create("Same");
    first->setTag("T");
    second->setTag("T");
    EXPECT_EQ(GameObject::find("Same"), first);
    first->setActive(false);
    EXPECT_EQ(GameObject::find("Same"), second);
    // Both objects carry the tag, but the inactive one is left out.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("T").size(), 1u);
    auto* parent = GameObject::create("Parent");
    auto* hiddenChild = GameObject::create("Hidden", parent->transform());
    hiddenChild->addComponent<Recorder>(j, "hidden");
    parent->setActive(false);
    EXPECT_EQ(parent->getComponentsInChildren<Recorder>().size(), 0u);
    // Passing true includes components on inactive objects, here one hidden only through its
    // parent.
    EXPECT_EQ(parent->getComponentsInChildren<Recorder>(true).size(), 1u);
}

}  // namespace
