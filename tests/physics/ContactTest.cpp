// Trigger and collision callbacks: once per pair, stays every step, who hears them, the contact points
// and their colliders, the velocities a callback reads, and the order they are handed out in.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/Transform.h"
#include "platform/physics/TerrainCollider.h"

namespace {

// Every callback of every OrderLog in one list, as "receiver:self>other" lines.
std::vector<std::string> gSequence;

class OrderLog : public Component {
  protected:
    void onTriggerEnter(Collider* other) override {
        gSequence.push_back("T " + gameObject()->name() + ">" + other->gameObject()->name());
    }
    void onCollisionEnter(const Collision& c) override {
        gSequence.push_back("C " + c.thisCollider->gameObject()->name() + ">" + c.gameObject()->name());
    }
};

// Switches its own object off at the first collision it hears.
class OffOnHit : public Component {
  public:
    int hits = 0;

  protected:
    void onCollisionEnter(const Collision& c) override {
        ++hits;
        gameObject()->setActive(false);
    }
};

}  // namespace

class ContactTest : public PhysicsTest {
  protected:
    GameObject* zone(const std::string& name, glm::vec3 position, glm::vec3 size) {
        GameObject* z = GameObject::create(name);
        z->transform()->setPosition(position);
        z->addComponent<BoxCollider>(size)->setIsTrigger(true);
        return z;
    }
    static void expectEveryStepFrom(const std::vector<ContactLog::Trigger>& stays, int first, int last) {
        ASSERT_EQ(int(stays.size()), last - first + 1);
        for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i].step, first + int(i));
    }
};

TEST_F(ContactTest, TriggerEntersOnceAndStaysEveryStepForABodyAtRest) {
    ground();
    GameObject* z = zone("Zone", {0, 1, 0}, glm::vec3(4));
    auto* zoneLog = z->addComponent<ContactLog>();
    GameObject* b = box("Body", {0, 0.6f, 0});
    auto* log = b->addComponent<ContactLog>();
    steps(100);
    // The body settled on the ground long ago and keeps hearing of the zone.
    ASSERT_EQ(log->entersWith("Zone"), 1);
    EXPECT_EQ(log->enters[0].step, 1);
    expectEveryStepFrom(log->stays, 2, 100);
    // The static zone hears of the body's collider in the same steps.
    EXPECT_EQ(zoneLog->entersWith("Body"), 1);
    EXPECT_EQ(zoneLog->staysWith("Body"), 99);
    EXPECT_EQ(zoneLog->entersWith("Ground"), 0);  // static against static never meets
    EXPECT_FALSE(b->getComponent<Rigidbody>()->isSleeping());
}

TEST_F(ContactTest, TriggerStaysWhileABodyIsDeepInside) {
    zone("Sea", {0, -50, 0}, glm::vec3(100));
    GameObject* b = box("Body", {0, -50, 0});
    b->getComponent<Rigidbody>()->setUseGravity(false);
    auto* log = b->addComponent<ContactLog>();
    steps(20);
    EXPECT_EQ(log->entersWith("Sea"), 1);
    EXPECT_EQ(log->staysWith("Sea"), 19);
}

// A collider switched on while it already overlaps begins a new contact, however it was switched.
TEST_F(ContactTest, SwitchingOnOverAnOverlapEntersAgain) {
    ground();
    GameObject* z = zone("Zone", {0, 1, 0}, glm::vec3(4));
    auto* trigger = z->getComponent<BoxCollider>();
    GameObject* b = box("Body", {0, 0.5f, 0});
    auto* log = b->addComponent<ContactLog>();
    steps(5);
    ASSERT_EQ(log->entersWith("Zone"), 1);

    trigger->setEnabled(false);  // the collider component
    steps(3);
    EXPECT_EQ(log->entersWith("Zone"), 1);
    const size_t staysBefore = log->stays.size();
    steps(2);
    EXPECT_EQ(log->stays.size(), staysBefore);  // no stays while it is off
    trigger->setEnabled(true);
    steps(3);
    EXPECT_EQ(log->entersWith("Zone"), 2);

    z->setActive(false);  // the trigger's object
    steps(2);
    z->setActive(true);
    steps(2);
    EXPECT_EQ(log->entersWith("Zone"), 3);

    b->setActive(false);  // the body's object, log included: it hears nothing while away
    steps(2);
    b->setActive(true);
    steps(2);
    EXPECT_EQ(log->entersWith("Zone"), 4);

    // A solid collider that becomes a trigger over the body is a new trigger contact.
    GameObject* slab = GameObject::create("Slab");
    slab->transform()->setPosition({0, 0.5f, 0});
    auto* slabBox = slab->addComponent<BoxCollider>(glm::vec3(0.5f));
    slabBox->setIsTrigger(true);
    steps(2);
    EXPECT_EQ(log->entersWith("Slab"), 1);
}

// Colliders on child objects: their own object and the body's object hear of them, the objects in
// between do not, and a body's parts never meet each other.
TEST_F(ContactTest, TriggersReachTheCollidersObjectAndTheBodysRoot) {
    ground();
    zone("Zone", {0, 3, 0}, glm::vec3(1, 1, 1));
    GameObject* root = GameObject::create("Plane");
    root->transform()->setPosition({0, 3.5f, 0});
    root->addComponent<Rigidbody>()->setMass(100.0f);
    auto* rootLog = root->addComponent<ContactLog>();
    GameObject* middle = GameObject::create("Middle", root->transform());
    auto* middleLog = middle->addComponent<ContactLog>();
    GameObject* hull = GameObject::create("Hull", middle->transform());
    hull->addComponent<BoxCollider>(glm::vec3(2, 1, 4));
    auto* hullLog = hull->addComponent<ContactLog>();
    // A trigger round the gear that overlaps the hull and reaches below it.
    GameObject* gear = GameObject::create("Gear", root->transform());
    gear->transform()->setLocalPosition({0, -0.75f, 0});
    gear->addComponent<BoxCollider>(glm::vec3(2, 1, 2))->setIsTrigger(true);
    auto* gearLog = gear->addComponent<ContactLog>();
    steps(150);

    // The hull passed the static zone on the way down, the gear trigger met the static ground.
    EXPECT_EQ(hullLog->entersWith("Zone"), 1);
    EXPECT_EQ(rootLog->entersWith("Zone"), 2);  // once per pair: the hull's and the gear's
    EXPECT_EQ(gearLog->entersWith("Ground"), 1);
    EXPECT_EQ(rootLog->entersWith("Ground"), 1);
    EXPECT_GT(gearLog->staysWith("Ground"), 50);
    EXPECT_EQ(gearLog->entersWith("Zone"), 1);    // the gear passed through the zone too
    EXPECT_EQ(hullLog->entersWith("Ground"), 0);  // the hull's ground contact is a collision
    EXPECT_TRUE(middleLog->enters.empty());
    EXPECT_TRUE(middleLog->hits.empty());
    // Own parts never touch: the gear trigger overlaps the hull all the time.
    EXPECT_EQ(gearLog->entersWith("Hull"), 0);
    EXPECT_EQ(hullLog->entersWith("Gear"), 0);
    EXPECT_EQ(rootLog->entersWith("Hull") + rootLog->entersWith("Gear"), 0);
    // The hull's collision with the ground reaches the hull and the root, once.
    ASSERT_EQ(hullLog->hits.size(), 1u);
    ASSERT_EQ(rootLog->hits.size(), 1u);
    EXPECT_EQ(rootLog->hits[0].self, "Hull");
}

// A body of two boxes lands flat: one collision per pair, every contact point naming the own box.
TEST_F(ContactTest, CollisionsCarryEveryContactPointWithTheBodysOwnCollider) {
    ground();
    GameObject* root = GameObject::create("Body");
    root->transform()->setPosition({0, 1, 0});
    for (const char* side : {"Left", "Right"}) {
        GameObject* part = GameObject::create(side, root->transform());
        part->transform()->setLocalPosition({side[0] == 'L' ? -1.0f : 1.0f, 0, 0});
        part->addComponent<BoxCollider>(glm::vec3(1));
    }
    root->addComponent<Rigidbody>();
    auto* log = root->addComponent<ContactLog>();
    auto* groundLog = world.find("Ground")->addComponent<ContactLog>();
    steps(100);

    ASSERT_EQ(log->hits.size(), 2u);  // one per pair, never again while resting
    for (const auto& hit : log->hits) {
        const Collision& c = hit.collision;
        EXPECT_EQ(hit.other, "Ground");
        EXPECT_EQ(c.thisCollider->gameObject()->name(), hit.self);
        EXPECT_EQ(c.rigidbody, nullptr);             // the ground is static
        EXPECT_GE(c.contactCount(), 4) << hit.self;  // a face on a face: its four corners
        const float x = hit.self == "Left" ? -1.0f : 1.0f;
        for (const ContactPoint& p : c.contacts) {
            EXPECT_EQ(p.thisCollider, c.thisCollider);
            EXPECT_EQ(p.otherCollider, c.collider);
            EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
            EXPECT_LE(std::fabs(p.point.x - x), 0.51f);
            EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the ground towards the body
        }
        EXPECT_GT(c.impulse.y, 0.0f);
    }
    EXPECT_NE(log->hits[0].self, log->hits[1].self);
    // The ground hears both pairs, with its own view of the normals.
    ASSERT_EQ(groundLog->hits.size(), 2u);
    for (const auto& hit : groundLog->hits) {
        EXPECT_EQ(hit.self, "Ground");
        EXPECT_EQ(hit.collision.rigidbody, root->getComponent<Rigidbody>());
        for (const ContactPoint& p : hit.collision.contacts) EXPECT_NEAR(p.normal.y, -1.0f, 1e-3f);
    }

    // Lifted clear and dropped again, each pair begins once more.
    root->transform()->setPosition({0, 1, 0});
    steps(100);
    EXPECT_EQ(log->hits.size(), 4u);
}

// Velocities read in a collision callback are those before the step that made the contact: the
// impact speed, not the rest the solver already brought the body to.
TEST_F(ContactTest, CallbacksReadTheVelocityFromBeforeTheStep) {
    struct Case {
        float dropHeight;    // m from the ball's lowest point to the ground
        glm::vec3 sideways;  // m/s
    } cases[] = {{0.3f, {0, 0, 0}}, {2.0f, {0, 0, 0}}, {5.0f, {3, 0, 0}}, {20.0f, {0, 0, -10}}};
    float x = -30.0f;
    ground();
    for (const Case& c : cases) {
        GameObject* ball = GameObject::create("Ball");
        ball->transform()->setPosition({x, 0.5f + c.dropHeight, 0});
        x += 20.0f;
        ball->addComponent<SphereCollider>(0.5f);
        // A thin detector on the ground that the ball meets in the step it lands.
        GameObject* pad = zone("Pad", {x - 20.0f, 0.02f, 0}, glm::vec3(10, 0.04f, 200));
        auto* rb = ball->addComponent<Rigidbody>();
        rb->setVelocity(c.sideways);
        auto* log = ball->addComponent<ContactLog>();
        log->body = rb;
        float fastestDown = 0.0f;
        auto* watch = ball->addComponent<FixedDriver>();
        watch->each = [&fastestDown, rb] { fastestDown = std::max(fastestDown, -rb->velocity().y); };
        steps(150);
        watch->each = nullptr;

        ASSERT_EQ(log->hits.size(), 1u) << c.dropHeight;
        const auto& hit = log->hits[0];
        const float impact = std::sqrt(2.0f * 9.81f * c.dropHeight);
        // The speed of the last fixedUpdate before the contact, within one step of gravity.
        EXPECT_NEAR(-hit.bodyVelocity.y, fastestDown, 9.81f * Time::kFixedDeltaTime + 1e-3f) << c.dropHeight;
        EXPECT_GT(-hit.bodyVelocity.y, 0.85f * impact) << c.dropHeight;
        EXPECT_NEAR(hit.bodyVelocity.x, c.sideways.x, 0.05f);
        // Relative velocity: the ground's (zero) minus the ball's.
        EXPECT_NEAR(hit.collision.relativeVelocity.y, -hit.bodyVelocity.y, 1e-4f);
        // A trigger callback reads the velocity from before its step as well.
        ASSERT_EQ(log->entersWith("Pad"), 1);
        EXPECT_GT(-log->enters[0].bodyVelocity.y, 0.85f * impact) << c.dropHeight;
        GameObject::destroy(pad);
        // After the callbacks the body reads its live velocity again: at rest by now.
        EXPECT_LT(std::fabs(rb->velocity().y), 0.05f);
    }
}

// Pairs are handed out by collider id (creation order), triggers before collisions, each pair to its
// lower collider first.
TEST_F(ContactTest, ContactsAreHandedOutInAStableOrder) {
    gSequence.clear();
    ground("Ground")->addComponent<OrderLog>();
    for (const char* name : {"C", "A", "B"}) {
        GameObject* b = box(name, {name[0] == 'C' ? 0.0f : (name[0] == 'A' ? 3.0f : -3.0f), 0.52f, 0});
        b->addComponent<OrderLog>();
    }
    GameObject* z = zone("Zone", {0, 0.5f, 0}, glm::vec3(20, 0.2f, 20));
    z->addComponent<OrderLog>();
    steps(10);
    const std::vector<std::string> expected = {
        "T C>Zone",   "T Zone>C",   "T A>Zone",   "T Zone>A",   "T B>Zone",   "T Zone>B",
        "C Ground>C", "C C>Ground", "C Ground>A", "C A>Ground", "C Ground>B", "C B>Ground",
    };
    EXPECT_EQ(gSequence, expected);
}

// A callback that switches objects off in the middle of the dispatch stops their further callbacks.
TEST_F(ContactTest, CallbacksMaySwitchObjectsOff) {
    ground();
    GameObject* a = box("A", {0, 0.6f, 0});
    auto* off = a->addComponent<OffOnHit>();
    auto* aLog = a->addComponent<ContactLog>();
    auto* groundLog = world.find("Ground")->addComponent<ContactLog>();
    steps(20);
    EXPECT_EQ(off->hits, 1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(aLog->hits.empty());  // switched off before its turn in the same dispatch
    EXPECT_EQ(groundLog->hits.size(), 1u);
    EXPECT_EQ(physics->bodyCount(), 0);
    // Back on where it rests, it touches the ground afresh.
    a->setActive(true);
    steps(5);
    EXPECT_EQ(groundLog->hits.size(), 2u);
}

TEST_F(ContactTest, TagsAndLayersComeFromTheCollidersObjects) {
    GameObject* g = ground();
    g->setTag("Runway");
    g->setLayer("Runway");
    GameObject* root = GameObject::create("Plane");
    root->setTag("Player");
    root->transform()->setPosition({0, 0.6f, 0});
    GameObject* wing = GameObject::create("Wing", root->transform());
    wing->setTag("Plane");
    wing->addComponent<BoxCollider>(glm::vec3(1));
    root->addComponent<Rigidbody>();
    auto* log = root->addComponent<ContactLog>();
    steps(10);
    ASSERT_EQ(log->hits.size(), 1u);
    const Collision& c = log->hits[0].collision;
    EXPECT_EQ(c.gameObject()->tag(), "Runway");
    EXPECT_EQ(c.gameObject()->layerName(), "Runway");
    EXPECT_EQ(c.thisCollider->gameObject()->tag(), "Plane");
    EXPECT_EQ(c.thisCollider->attachedRigidbody(), root->getComponent<Rigidbody>());
}

// A fast body (a crash at 80 m/s): it passes through neither a solid ground nor a height field, and the
// collision names the part that hit, not the body's first collider.
TEST_F(ContactTest, FastBodiesHitWithThePartThatTouches) {
    GameObject* solid = ground();
    GameObject* terrain = GameObject::create("Terrain");
    terrain->transform()->setPosition({-100, 0, 300});
    terrain->addComponent<TerrainCollider>()->setHeights(51, 51, std::vector<float>(51 * 51, 0.0f),
                                                         {4.0f, 4.0f});
    terrain->setActive(false);
    for (GameObject* floor : {solid, terrain}) {
        SCOPED_TRACE(floor->name());
        solid->setActive(floor == solid);
        terrain->setActive(floor == terrain);
        const float z = floor == solid ? 0.0f : 400.0f;
        GameObject* root = GameObject::create("Plane");
        root->transform()->setPosition({0, 30, z});
        GameObject* fin = GameObject::create("Fin", root->transform());  // the first collider, high up
        fin->transform()->setLocalPosition({0, 3, -4});
        fin->addComponent<BoxCollider>(glm::vec3(0.2f, 1.5f, 1));
        GameObject* belly = GameObject::create("Belly", root->transform());
        belly->addComponent<BoxCollider>(glm::vec3(1.5f, 1.0f, 6));
        auto* rb = root->addComponent<Rigidbody>();
        rb->setMass(1000.0f);
        rb->setVelocity({0, -80, 20});
        auto* log = root->addComponent<ContactLog>();
        log->body = rb;
        steps(60);
        EXPECT_GT(root->transform()->position().y, 0.3f);  // still above the ground's top
        ASSERT_FALSE(log->hits.empty());
        EXPECT_EQ(log->hits[0].other, floor->name());
        for (const auto& hit : log->hits) EXPECT_EQ(hit.self, "Belly");
        EXPECT_LT(log->hits[0].bodyVelocity.y, -70.0f);  // the impact speed
        GameObject::destroy(root);
        steps(1);
    }
}
