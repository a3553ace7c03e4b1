// The moving parts of the real aircraft models: surfaces, stick and flaps with the control state, the
// propellers' speed with the throttle, the gear's animation on a change, the fighter's afterburner,
// and wing-tip trails that follow PlaneScript::wingTrails.
#include "CockpitFixture.h"
#include "content/aircraft/AircraftRig.h"
#include "content/sounds/Sounds.h"
#include "flight/ActivateAB.h"
#include "flight/ActivateTrails.h"
#include "flight/PlaneAileron.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/MeshRenderer.h"

namespace {
// A local Euler angle as a signed deflection in degrees.
float signedAngle(float degrees) {
    // Angles read back may sit anywhere on the circle, so the result is the shortest turn from
    // zero: 331 comes out as -29 and can be compared with a signed deflection.
    return math::deltaAngle(0.0f, degrees);
}
// The plane and its "Model" child are used without a check and must exist. The result is for the
// caller to test before use.
Transform* part(GameObject* plane, const std::string& path) {
    return plane->transform()->find("Model")->find(path);
}
}  // namespace

// The expected angles follow one rule, with 29 degrees as the full throw of each input: left
// aileron = 29 * roll - 29 * pitch, right aileron = -29 * roll - 29 * pitch, elevator = -29 *
// pitch, rudder = -29 * rudder, stick = 29 * roll. In the third case the left aileron adds up to
// -29 - 29 = -58, while the right one cancels out to 29 - 29 = 0.
TEST_F(CockpitTest, SurfacesAndStickFollowTheControls) {
    GameObject* plane = spawn("Beech Baron");
    ASSERT_NE(plane, nullptr);
    Transform* left = part(plane, "AileronLeft");
    Transform* right = part(plane, "AileronRight");
    Transform* elevator = part(plane, "Elevator");
    Transform* rudder = part(plane, "Rudder");
    Transform* stick = part(plane, "CabinJoystick");
    ASSERT_TRUE(left && right && elevator && rudder && stick);

    struct Case {
        float roll, pitch, rudder;
        float left, right, elevator, rudderY, stickZ;
    };
    const Case cases[] = {
        {-1.0f, 0.0f, 0.0f, -29.0f, 29.0f, 0.0f, 0.0f, -29.0f},  // full right roll
        {0.0f, 1.0f, 0.0f, -29.0f, -29.0f, -29.0f, 0.0f, 0.0f},  // full pitch down
        {-1.0f, 1.0f, 0.0f, -58.0f, 0.0f, -29.0f, 0.0f, -29.0f},
        {0.5f, 0.0f, 1.0f, 14.5f, -14.5f, 0.0f, -29.0f, 14.5f},
    };
    // The cases run on one aircraft with no return to neutral and one frame each. They pass only
    // if a surface goes straight to its angle and is set from the input, not turned further from
    // where it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roll << " " << c.pitch << " " << c.rudder);
        InputManager::roll = c.roll;
        InputManager::pitch = c.pitch;
        InputManager::rudder = c.rudder;
        frame();
        EXPECT_NEAR(signedAngle(left->localEulerAngles().x), c.left, 0.05f);
        EXPECT_NEAR(signedAngle(right->localEulerAngles().x), c.right, 0.05f);
        EXPECT_NEAR(signedAngle(elevator->localEulerAngles().x), c.elevator, 0.05f);
        EXPECT_NEAR(signedAngle(rudder->localEulerAngles().y), c.rudderY, 0.05f);
        EXPECT_NEAR(signedAngle(stick->localEulerAngles().z), c.stickZ, 0.05f);
    }
}

TEST_F(CockpitTest, MixedSurfaceKeepsItsOtherAnglesAndRollShare) {
    GameObject* o = GameObject::create("Elevon");
    // The y and z angles start off zero so that a script writing the whole rotation instead of x
    // alone would be caught.
    o->transform()->setLocalEulerAngles({0.0f, 20.0f, 10.0f});
    auto* a = o->addComponent<PlaneAileron>();
    a->part = PlaneAileron::Part::LEFT;
    a->multiplierForRoll = 0.5f;
    InputManager::roll = 1.0f;
    InputManager::pitch = -1.0f;
    frame();
    // 29 for pitch, half of 29 for roll.
    EXPECT_NEAR(signedAngle(o->transform()->localEulerAngles().x), 43.5f, 0.05f);
    EXPECT_NEAR(o->transform()->localEulerAngles().y, 20.0f, 0.05f);
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 10.0f, 0.05f);
    // The part is changed on the live component and must count from the next frame. The roll input
    // is still 1, so dropping from 43.5 to 29 shows that a centre surface takes pitch alone.
    a->part = PlaneAileron::Part::CENTER;
    frame();
    EXPECT_NEAR(signedAngle(o->transform()->localEulerAngles().x), 29.0f, 0.05f);
}

// Flaps move over time, unlike the surfaces above, so this test checks the first step, a point on
// the way, the resting angle and the way back.
TEST_F(CockpitTest, FlapsEaseDownAndSnap) {
    GameObject* plane = spawn("Cessna 182");
    Transform* flap = part(plane, "FlapLeft");
    ASSERT_NE(flap, nullptr);
    InputManager::flaps = -1.0f;
    frame();
    // 2/45 of the 29 degrees in the first frame.
    EXPECT_NEAR(signedAngle(flap->localEulerAngles().x), -29.0f * 2.0f / 45.0f, 0.1f);
    // After 46 frames in all, a constant step of the first frame's 1.29 degrees would long have
    // reached -29. Being still short of it shows that the steps shrink on the way.
    for (int i = 0; i < 45; ++i) frame();
    const float mid = signedAngle(flap->localEulerAngles().x);
    EXPECT_LT(mid, -15.0f);
    EXPECT_GT(mid, -29.0f);
    // It comes to rest where the rotation counts as reached (a quaternion dot product above 0.999999,
    // about 0.16 degrees short) and then stays there.
    for (int i = 0; i < 400; ++i) frame();
    const float rest = signedAngle(flap->localEulerAngles().x);
    EXPECT_NEAR(rest, -29.0f, 0.2f);
    frame();
    // The comparison is exact on purpose: once at rest the angle must not creep by even a rounding
    // error.
    EXPECT_EQ(signedAngle(flap->localEulerAngles().x), rest);
    // Ten seconds are given for the way back, and the tolerance is again wider than the small gap
    // at which the motion stops.
    InputManager::flaps = 0.0f;
    for (int i = 0; i < 450; ++i) frame();
    EXPECT_NEAR(signedAngle(flap->localEulerAngles().x), 0.0f, 0.2f);
}

TEST_F(CockpitTest, PropellerSpeedFollowsThrottle) {
    GameObject* plane = spawn("Cessna 182");
    auto* anim = part(plane, "Propeller0")->gameObject()->getComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    // Throttle and the animation speed expected for it: close to idle the propeller stands still,
    // at 0.1 it turns at 0.3, faster than the throttle itself, and from the 0.6 case up the two
    // are equal. Each speed must be there after a single frame.
    const std::pair<float, float> cases[] = {{0.01f, 0.0f}, {0.1f, 0.3f}, {0.6f, 0.6f}, {1.0f, 1.0f}};
    for (auto [throttle, speed] : cases) {
        InputManager::forward = throttle;
        frame();
        EXPECT_FLOAT_EQ(anim->speed, speed) << throttle;
    }
}

TEST_F(CockpitTest, GearRetractsAndExtendsOnAChange) {
    GameObject* plane = spawn("Beech Baron");
    Transform* leg = part(plane, "LandingGear/Main0");
    ASSERT_NE(leg, nullptr);
    // The leg is already down, so asking for it down is no change. The second that follows would
    // show an animation started by mistake.
    InputManager::landingGear = true;
    world.simulate(1.0f);
    EXPECT_NEAR(signedAngle(leg->localEulerAngles().z), 0.0f, 0.01f);  // down at the start: nothing plays
    InputManager::landingGear = false;
    world.simulate(3.0f);
    // The sign is dropped because only the quarter turn matters here, not the side the leg folds
    // to. Three seconds must be enough for the whole movement, and for the return below.
    EXPECT_NEAR(std::abs(signedAngle(leg->localEulerAngles().z)), 90.0f, 0.5f);
    InputManager::landingGear = true;
    world.simulate(3.0f);
    EXPECT_NEAR(signedAngle(leg->localEulerAngles().z), 0.0f, 0.5f);
}

TEST_F(CockpitTest, AfterburnerLightsAtItsThrottleBothWays) {
    GameObject* plane = spawn("Eurofighter");
    Transform* ab = part(plane, "Afterburner");
    ASSERT_NE(ab, nullptr);
    auto* burner = ab->gameObject()->getComponent<ActivateAB>();
    auto* flame = ab->gameObject()->getComponent<MeshRenderer>();
    auto* source = ab->gameObject()->getComponent<AudioSource>();
    ASSERT_TRUE(burner && flame && source);
    // The order matters: 0.39 comes once before the flame is lit and once after, so the limit is
    // crossed upwards and downwards. At 0.4 exactly it must be lit.
    const std::pair<float, bool> cases[] = {{0.39f, false}, {0.4f, true}, {0.39f, false}, {0.9f, true}};
    for (auto [throttle, on] : cases) {
        SCOPED_TRACE(throttle);
        InputManager::forward = throttle;
        frame();
        EXPECT_EQ(burner->afterBurnersOn, on);
        EXPECT_EQ(flame->enabled(), on);
        // One source serves both sounds, so its clip changes with the flame, and it must still be
        // playing in the very frame of the change. The volume follows the throttle whichever clip
        // is on: at 0.9 it is 0.35 + 0.45 = 0.8.
        EXPECT_EQ(source->clip(), Sounds::get(on ? "afterburner" : "engine_jet"));
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->volume(), 0.35f + throttle * 0.5f, 1e-5f);
    }
    // The throttle is still at 0.9, so the silence can come only from the end of the game.
    GameManager::instance().isGameFinished = true;
    frame();
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

// The throttle that lights it comes from the aircraft's file, not the component's default.
TEST_F(CockpitTest, AfterburnerLightsAtTheThrottleItsFileGives) {
    static AircraftData d;  // the template may keep pointers into it
    d = *AircraftTemplates::data("Eurofighter");
    d.afterburnerMinForward = 0.7f;
    // The template gets its own name, under the prefix that spawn() adds, and leaves the real
    // Eurofighter as it is. The lambda can use the data without capturing it because that is
    // static.
    Templates::define("Planes/Late Burner", [] { return AircraftTemplates::build(d); });
    GameObject* plane = spawn("Late Burner");
    ASSERT_NE(plane, nullptr);
    Transform* ab = part(plane, "Afterburner");
    ASSERT_NE(ab, nullptr);
    auto* burner = ab->gameObject()->getComponent<ActivateAB>();
    ASSERT_NE(burner, nullptr);
    // The ordinary fighter is lit from 0.4, so staying dark at 0.69 and at 0.5 shows that the
    // changed limit is the one in use.
    for (auto [throttle, on] : {std::pair{0.69f, false}, {0.7f, true}, {0.5f, false}}) {
        SCOPED_TRACE(throttle);
        InputManager::forward = throttle;
        frame();
        EXPECT_EQ(burner->afterBurnersOn, on);
    }
}

TEST_F(CockpitTest, WingTrailsFollowTheFlag) {
    GameObject* plane = spawn("Cessna 182");
    // The trail is looked up from the aircraft's root, not below "Model", so part() does not fit
    // here.
    Transform* leftTip = plane->transform()->find(AircraftRig::kTrailLeft);
    ASSERT_NE(leftTip, nullptr);
    auto* emitter = leftTip->gameObject()->getComponent<ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    auto* trails = plane->getComponent<ActivateTrails>();
    ASSERT_EQ(trails->emitters.size(), 2u);
    frame();
    EXPECT_FALSE(PlaneScript::wingTrails);
    EXPECT_FALSE(emitter->isEmitting());  // level flight at rest: no trails

    // A hard pull at height and speed: the flight model raises the flag and the tips leave streaks.
    auto* body = plane->getComponent<Rigidbody>();
    InputManager::pitch = -1.0f;
    for (int i = 0; i < 20; ++i) {
        // The speed is set again before each frame, along the nose as it points by then, so that
        // neither the pull nor the flight model's own forces change the conditions.
        body->setVelocity(plane->transform()->forward() * 60.0f);
        frame();
    }
    EXPECT_TRUE(PlaneScript::wingTrails);
    EXPECT_TRUE(emitter->isEmitting());
    EXPECT_GT(emitter->particleCount(), 0);
    InputManager::pitch = 0.0f;
    // The speed stays the same and only the stick is released, so it is the pull that keeps the
    // trails going. Emission must stop within three frames; streaks already in the air are not
    // checked.
    for (int i = 0; i < 3; ++i) {
        body->setVelocity(plane->transform()->forward() * 60.0f);
        frame();
    }
    EXPECT_FALSE(PlaneScript::wingTrails);
    EXPECT_FALSE(emitter->isEmitting());
}
