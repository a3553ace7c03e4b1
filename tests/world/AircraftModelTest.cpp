// The twelve aircraft models on their templates: the parts the animation components and cameras look
// up, hinged where they turn, and a model that fits the aircraft's own colliders.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "content/aircraft/AircraftFile.h"
#include "content/aircraft/AircraftTemplates.h"
#include "content/models/AircraftModels.h"
#include "content/models/CrashEffects.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Finds a part by name among the objects that carry a MeshRenderer, a Camera or an Animator, in
// that order, and returns the first match. An object with none of the three is not found even if
// the name fits, so a null result can also mean that the part lost its component.
GameObject* child(GameObject* root, const std::string& name) {
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true))
        if (r->gameObject()->name() == name) return r->gameObject();
    for (Camera* c : root->getComponentsInChildren<Camera>(true))
        if (c->gameObject()->name() == name) return c->gameObject();
    for (Animator* a : root->getComponentsInChildren<Animator>(true))
        if (a->gameObject()->name() == name) return a->gameObject();
    return nullptr;
}

class AircraftModel : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite, because each test instantiates from these
    // templates by path.
    static void SetUpTestSuite() {
        registerAircraftTemplates();
        CrashEffects::define();
    }
    // gtest builds a new fixture for every test, so each starts with its own world, and that world
    // exists before the test body instantiates anything.
    World world;
};

TEST_F(AircraftModel, EveryAircraftHasItsMovingPartsAndCameras) {
    for (const std::string& name : AircraftTemplates::names()) {
        SCOPED_TRACE(name);
        const AircraftData& d = *AircraftTemplates::data(name);
        GameObject* plane = Templates::instantiate(std::string("Planes/") + name);
        // An ASSERT leaves the whole test, not just this turn of the loop, so the aircraft after a
        // failing one go unchecked in that run.
        ASSERT_NE(plane, nullptr);
        for (const char* part : {"Model", "Windows", "AileronLeft", "AileronRight", "FlapLeft", "FlapRight",
                                 "Elevator", "CabinJoystick"})
            EXPECT_NE(child(plane, part), nullptr) << part;
        EXPECT_TRUE(child(plane, "Rudder") || (child(plane, "RudderLeft") && child(plane, "RudderRight")));

        // Control surfaces hang behind their hinge: the object's origin is at the panel's rounded front
        // edge, which reaches forward of it by no more than a fraction of the chord.
        for (const char* part : {"AileronLeft", "AileronRight", "Elevator", "Rudder"}) {
            GameObject* o = child(plane, part);
            // An aircraft with a left and a right rudder has no part called "Rudder", and the
            // check above has already accepted the pair. A missing aileron or elevator was
            // reported by the parts loop.
            if (!o) continue;
            const Mesh& m = *o->getComponent<MeshRenderer>()->mesh;
            // This also makes the limit on the next line positive. With boundsMin.z at -0.4, the
            // front edge may reach no further forward than 0.1.
            EXPECT_LT(m.boundsMin.z, -0.05f) << part;
            EXPECT_LT(m.boundsMax.z, -m.boundsMin.z * 0.25f) << part;
        }
        // The model's span matches the wing collider's, so what is seen is what collides.
        const Mesh& body = *child(plane, "Model")->getComponent<MeshRenderer>()->mesh;
        // The tolerance is 12 percent of the collider's width: for a 10 m wing the model may span
        // from 8.8 to 11.2 m. The first entry of parts has to stay the wing for this to hold.
        EXPECT_NEAR(body.boundsMax.x - body.boundsMin.x, d.parts[0].size.x, d.parts[0].size.x * 0.12f);

        // Cameras ride along, switched off until the camera switcher picks them; one ear at a time.
        for (const char* cam : {AircraftModels::kCockpitCamera, AircraftModels::kBackCamera}) {
            GameObject* o = child(plane, cam);
            ASSERT_NE(o, nullptr) << cam;
            EXPECT_FALSE(o->getComponent<Camera>()->enabled()) << cam;
            ASSERT_NE(o->getComponent<AudioListener>(), nullptr) << cam;
            EXPECT_FALSE(o->getComponent<AudioListener>()->enabled()) << cam;
        }
        // For unit vectors, a dot product below -0.5 means more than 120 degrees apart, so a
        // camera that looks back and somewhat down still passes.
        const glm::vec3 back = child(plane, "CamBack")->transform()->forward();
        EXPECT_LT(glm::dot(back, plane->transform()->forward()), -0.5f) << "CamBack looks back";

        // A retractable gear plays its clips; a fixed one has none.
        GameObject* gear = child(plane, "LandingGear");
        // Checks both directions: a gear object without the flag fails just as a flag without the
        // object does.
        EXPECT_EQ(gear != nullptr, d.wheels.hasLandingGear);
        if (gear) {
            auto* clips = gear->getComponent<Animation>();
            ASSERT_NE(clips, nullptr);
            EXPECT_NE(clips->getClip("gearDown"), nullptr);
            EXPECT_NE(clips->getClip("gearUp"), nullptr);
        }
        // The afterburner's flame is there, and dark, exactly on the aircraft that has one.
        GameObject* ab = child(plane, "Afterburner");
        // The tuning value decides: an aircraft whose file says afterburnerMinForward = 0.0, as
        // the Cessna 182's does, must have no such part.
        EXPECT_EQ(ab != nullptr, d.afterburnerMinForward > 0.0f);
        if (ab) {
            EXPECT_FALSE(ab->getComponent<MeshRenderer>()->enabled());
        }
        // Each plane is cleared away before the next is built, so they don't pile up in the one
        // world that the loop shares.
        GameObject::destroy(plane);
        world.flushDestroys();
    }
}

TEST_F(AircraftModel, PropellersSpinAndLandingGearFoldsWithTheirAnimators) {
    GameObject* baron = Templates::instantiate("Planes/Beech Baron");
    ASSERT_NE(baron, nullptr);
    GameObject* prop = child(baron, "Propeller0");
    ASSERT_NE(prop, nullptr);
    EXPECT_NE(child(baron, "Propeller1"), nullptr);  // a twin
    // Only a change of angle is asked for, not a speed, so the test doesn't depend on how fast the
    // propeller is tuned to turn.
    const float before = prop->transform()->localEulerAngles().z;
    world.simulate(0.05f);
    EXPECT_NE(prop->transform()->localEulerAngles().z, before);

    GameObject* gear = child(baron, "LandingGear");
    ASSERT_NE(gear, nullptr);
    Transform* nose = nullptr;
    // Looks at the direct children only, so the nose leg must hang straight under LandingGear.
    for (Transform* t : gear->transform()->children())
        if (t->gameObject()->name() == "Nose") nose = t;
    ASSERT_NE(nose, nullptr);
    EXPECT_NEAR(nose->localEulerAngles().x, 0.0f, 0.01f);  // starts down
    gear->getComponent<Animator>()->setTrigger("close");
    // The fold is played out over time, so the angle is read only after three simulated seconds.
    world.simulate(3.0f);
    // The remainder brings the angle into -180 to 180, so the direction of folding doesn't matter:
    // 275 becomes -85 and passes, while 350 becomes -10 and fails.
    EXPECT_GT(std::abs(std::remainder(nose->localEulerAngles().x, 360.0f)), 80.0f);  // folded away
}

// Each is heard where it happens, from its first frame, and removes itself.
TEST_F(AircraftModel, CrashEffectsAreHeardAndRemoveThemselves) {
    for (const char* path : {CrashEffects::kWater, CrashEffects::kGround}) {
        GameObject* effect = Templates::instantiate(path);
        ASSERT_NE(effect, nullptr) << path;
        auto* sound = effect->getComponent<AudioSource>();
        ASSERT_NE(sound, nullptr) << path;
        // Checked before any simulate call, so the sound must already be playing when the template
        // is instantiated.
        EXPECT_TRUE(sound->isPlaying()) << path;
        EXPECT_TRUE(sound->spatial()) << path;
        // The effect is expected to destroy itself, after which the raw pointer would dangle. The
        // Ref can still be asked and then reads false.
        Ref<GameObject> ref(effect);
        // The ground effect's length plus a second is the wait for both, so the water effect must
        // be gone within that time too.
        world.simulate(CrashEffects::kGroundSeconds + 1.0f, 0.1f);
        EXPECT_FALSE(ref) << path;
    }
}

// Each file's [look] gives its aircraft's kind: the engines, their number and the odd shapes.
TEST_F(AircraftModel, EachFileGivesItsAircraftsLook) {
    using E = AircraftStyle::Engines;
    // The rows below fill this by position, so a reordered or inserted field would silently change
    // what the three booleans mean.
    struct Look {
        E engines;
        int count;
        bool hull, delta, twinFins;
    };
    const std::map<std::string, Look> expected = {
        {"PLZ 104", {E::NoseProp, 1, false, false, false}},
        {"DHC-2 Beaver", {E::NoseProp, 1, false, false, false}},
        {"Piper PA46", {E::NoseProp, 1, false, false, false}},
        {"Cessna 182", {E::NoseProp, 1, false, false, false}},
        {"Airliner7", {E::WingJets, 2, false, false, false}},
        {"Beech Baron", {E::WingProps, 2, false, false, false}},
        {"Airliner ATR 42", {E::WingProps, 2, false, false, false}},
        {"Antonov An-22", {E::WingProps, 4, false, false, true}},
        {"Boeing 777", {E::WingJets, 2, false, false, false}},
        {"Amphian", {E::TopJets, 2, true, false, false}},
        {"Airbus A380", {E::WingJets, 4, false, false, false}},
        {"Eurofighter", {E::FighterJets, 2, false, true, false}},
    };
    // Equal sizes, together with finding every expected name in the loop, mean that a new aircraft
    // needs a row here before the test passes.
    ASSERT_EQ(AircraftTemplates::names().size(), expected.size());
    for (const auto& [name, look] : expected) {
        SCOPED_TRACE(name);
        const AircraftData* d = AircraftTemplates::data(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->style.engines, look.engines);
        EXPECT_EQ(d->style.engineCount, look.count);
        EXPECT_EQ(d->style.hull, look.hull);
        EXPECT_EQ(d->style.delta, look.delta);
        EXPECT_EQ(d->style.twinFins, look.twinFins);
    }
}

TEST_F(AircraftModel, ABrokenLookNamesTheFileAndTheField) {
    std::ifstream in(std::string(AEROLARK_SOURCE_DIR) + "/assets/aircraft/cessna-182.toml");
    const std::string good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Rewrites one line of the good file and returns the parser's message, or an empty string if
    // the text was accepted. An empty value blanks the line, which removes the key.
    const auto errorOf = [&](const std::string& key, const std::string& value) -> std::string {
        std::string text = good;
        // The leading newline ties the match to the start of a line, so a longer key that merely
        // ends in this name is not hit.
        const size_t at = text.find("\n" + key + " = ");
        EXPECT_NE(at, std::string::npos) << key;
        if (at == std::string::npos) return "";
        // The position found is that of the newline, so the key starts one further on and the
        // line's own ending stays. For "blades = 3" after a newline at 100, ten characters from
        // 101 are replaced.
        text.replace(at + 1, text.find('\n', at + 1) - at - 1, value.empty() ? "" : key + " = " + value);
        try {
            AircraftFile::parse(text, "cessna.toml");
        } catch (const AircraftDataError& e) {
            return e.what();
        }
        return "";
    };
    // Shows that an edited copy can still be read, so the refusals below come from the values. Two
    // is also the lowest count allowed, and one is refused next.
    EXPECT_EQ(errorOf("blades", "2"), "");
    EXPECT_EQ(
        errorOf("engines", "\"rocket\"").rfind("cessna.toml: field 'look.engines': \"rocket\" is none", 0),
        0u);
    EXPECT_EQ(
        errorOf("blades", "1").rfind("cessna.toml: field 'look.blades': must be a whole number from 2", 0),
        0u);
    EXPECT_EQ(errorOf("base", "[1.0, 0.5, 2.0]").rfind("cessna.toml: field 'look.base': every channel", 0),
              0u);
    EXPECT_EQ(errorOf("hull", "").rfind("cessna.toml: field 'look.hull': missing", 0), 0u);
    // The value carries a line break, which slips a second, unknown key into the same table.
    EXPECT_EQ(errorOf("doubleDeck", "false\nwinglets = true")
                  .rfind("cessna.toml: field 'look.winglets': unknown", 0),
              0u);
    // The catalogue's tables must be there, though the catalogue reads them.
    std::string noPilot = good.substr(0, good.find("\n[pilot]"));
    // The cut runs to the end of the text, so any table after [pilot] is gone as well, yet the
    // error must name pilot.
    try {
        AircraftFile::parse(noPilot, "cessna.toml");
        ADD_FAILURE() << "a file without [pilot] was read";
    } catch (const AircraftDataError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("cessna.toml: field 'pilot': missing", 0), 0u) << e.what();
    }
}

}  // namespace
