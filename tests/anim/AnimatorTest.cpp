/*
 * Drives single clips, the state-machine Animator and the plain Animation component on small
 * object trees and checks the resulting transforms. The component tests set up an object with its
 * clips, advance the world in 1/50 s frames and compare the pose with the one worked out from clip
 * length and speed. In mid-swing the angle tolerances allow for about one frame of movement; at
 * the end pose they are tight.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace {

constexpr float kFrame = 1.0f / 50.0f;

// A gear leg under "Gear/Leg" that swings from 0 (down) to 90 degrees (up) about x in one second.
struct GearRig {
    // Members are initialised in the order they are declared, so the world exists before the
    // objects, and each parent before its child.
    World world;
    GameObject* root = GameObject::create("Plane");
    GameObject* gear = GameObject::create("Gear", root->transform());
    GameObject* leg = GameObject::create("Leg", gear->transform());
    // Clip paths start below the animated object, so the root's own name, "Plane", is left out.
    std::shared_ptr<AnimationClip> down =
        AnimationClip::rotation("gearDown", "Gear/Leg", {90, 0, 0}, {0, 0, 0}, 1.0f);
    std::shared_ptr<AnimationClip> up =
        AnimationClip::rotation("gearUp", "Gear/Leg", {0, 0, 0}, {90, 0, 0}, 1.0f);

    // Measured against the unrotated pose, so 0 is down and 90 is up.
    float legAngle() const { return math::angle(leg->transform()->localRotation(), math::kIdentity); }
};

TEST(AnimationClip, InterpolatesKeysLinearlyAndWraps) {
    AnimationClip clip("move", AnimationClip::WrapMode::Loop);
    // The keys are passed out of time order (2, 0, 1) on purpose: the checks below hold only if
    // the curve sorts them.
    clip.addCurve("", AnimationClip::Property::LocalPosition,
                  {{2.0f, {4, 0, 0}}, {0.0f, {0, 0, 0}}, {1.0f, {1, 2, 0}}});
    const auto& c = clip.curves.front();
    EXPECT_EQ(clip.length(), 2.0f);
    // Times outside the keys give the nearest end key: -1 the first, 9 the last. Between keys the
    // value is linear: 1.5 lies halfway from (1, 2, 0) to (4, 0, 0), which is (2.5, 1, 0).
    EXPECT_EQ(AnimationClip::evaluate(c, -1.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(AnimationClip::evaluate(c, 0.5f), glm::vec3(0.5f, 1, 0));
    EXPECT_EQ(AnimationClip::evaluate(c, 1.5f), glm::vec3(2.5f, 1, 0));
    EXPECT_EQ(AnimationClip::evaluate(c, 9.0f), glm::vec3(4, 0, 0));
    // The same 2.5 s on a 2 s clip: looping leaves 0.5, playing once stops at 2.
    EXPECT_FLOAT_EQ(clip.wrapTime(2.5f), 0.5f);
    clip.wrapMode = AnimationClip::WrapMode::Once;
    EXPECT_FLOAT_EQ(clip.wrapTime(2.5f), 2.0f);
}

TEST(AnimationClip, SpinTurnsOneAxisAndKeepsTheOthers) {
    World world;
    GameObject* prop = GameObject::create("Prop");
    prop->transform()->setLocalEulerAngles({0, 30, 0});
    prop->transform()->setLocalPosition({1, 2, 3});
    // Axis 2 is z and a full turn takes 0.4 s, so 0.1 s gives 90 degrees. The 30 degrees about y
    // and the position must survive the sample.
    const auto spin = AnimationClip::spin("spin", "", 2, 0.4f);
    spin->sample(prop->transform(), 0.1f);  // a quarter turn
    const glm::vec3 e = prop->transform()->localEulerAngles();
    EXPECT_NEAR(e.y, 30.0f, 1e-3f);
    EXPECT_NEAR(e.z, 90.0f, 1e-3f);
    EXPECT_EQ(prop->transform()->localPosition(), glm::vec3(1, 2, 3));
}

TEST(Animator, TriggerPlaysTheClipToItsEndPoseAndIsConsumed) {
    GearRig rig;
    auto* anim = rig.root->addComponent<Animator>();
    anim->controller = AnimatorController::openClose("open", rig.down, "close", rig.up);
    rig.world.simulate(0.5f, kFrame);
    // Resting open: the leg stays down and nothing plays.
    EXPECT_TRUE(anim->isInState("Opened"));
    EXPECT_NEAR(rig.legAngle(), 0.0f, 1e-3f);
    EXPECT_FALSE(anim->isPlaying());

    anim->setTrigger("close");
    rig.world.simulate(0.5f, kFrame);
    // The moving states carry the names of their clips, the triggers their own names: "close"
    // leads to "gearUp".
    EXPECT_TRUE(anim->isInState("gearUp"));
    EXPECT_TRUE(anim->isPlaying());
    // One frame turns the leg by 90 / 50 = 1.8 degrees, so a tolerance of 2 accepts a start one
    // frame early or late.
    EXPECT_NEAR(rig.legAngle(), 45.0f, 2.0f);
    EXPECT_FALSE(anim->getBool("close"));  // consumed
    // 0.5 s and 0.6 s together pass the clip's 1 s, so the leg must hold the last key rather than
    // wrap or overshoot.
    rig.world.simulate(0.6f, kFrame);
    EXPECT_NEAR(rig.legAngle(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    EXPECT_FALSE(anim->isPlaying());

    anim->setTrigger("open");
    rig.world.simulate(0.3f, kFrame);
    anim->setTrigger("close");  // reverses the clip that is still playing
    // The opening clip is only 0.3 s in, so this one frame must take the transition without
    // waiting for the clip to end.
    rig.world.frame(kFrame);
    EXPECT_TRUE(anim->isInState("gearUp"));
}

TEST(Animator, SpeedTwoHalvesTheTimeAndZeroHoldsThePose) {
    GearRig rig;
    auto* anim =
        rig.root->addComponent<Animator>(AnimatorController::openClose("open", rig.down, "close", rig.up));
    anim->speed = 2.0f;
    rig.world.frame(kFrame);
    anim->setTrigger("close");
    // At double speed the 1 s clip takes 0.5 s, so 0.25 s is half the swing. A frame now turns 3.6
    // degrees, hence the wider tolerance of 4. The next 0.27 s bring the total to 0.52 s, just
    // past the end.
    rig.world.simulate(0.25f, kFrame);
    EXPECT_NEAR(rig.legAngle(), 45.0f, 4.0f);
    rig.world.simulate(0.27f, kFrame);
    EXPECT_NEAR(rig.legAngle(), 90.0f, 1e-3f);

    anim->speed = 0.0f;
    anim->setTrigger("open");
    rig.world.simulate(1.0f, kFrame);
    EXPECT_TRUE(anim->isInState("gearDown"));
    EXPECT_NEAR(rig.legAngle(), 90.0f, 1e-3f);  // entered, but not moving
}

TEST(Animator, StandsStillAtTimeScaleZero) {
    GearRig rig;
    auto* anim =
        rig.root->addComponent<Animator>(AnimatorController::openClose("open", rig.down, "close", rig.up));
    rig.world.frame(kFrame);
    anim->setTrigger("close");
    rig.world.simulate(0.2f, kFrame);
    // About 0.2 s into the swing, near 18 degrees, so a clip that kept running would clearly
    // change the angle.
    const float before = rig.legAngle();
    Time::setTimeScale(0.0f);
    rig.world.simulate(1.0f, kFrame);
    EXPECT_FLOAT_EQ(rig.legAngle(), before);
    // The time scale is static and would outlast this test's world, so later tests would stand
    // still without this. The check above is an EXPECT, which lets the test go on to this line
    // even when it fails.
    Time::setTimeScale(1.0f);
}

TEST(Animator, BoolsSwitchStatesBothWays) {
    World world;
    GameObject* lamp = GameObject::create("Lamp");
    GameObject* arm = GameObject::create("Arm", lamp->transform());
    auto on = std::make_shared<AnimationClip>("on");
    // Each clip lasts 0.2 s and begins at the scale where the other ends. The 0.5 s runs below
    // therefore reach the last key, which is why the scales can be compared exactly.
    on->addCurve("Arm", AnimationClip::Property::LocalScale, {{0.0f, {1, 1, 1}}, {0.2f, {2, 2, 2}}});
    auto off = std::make_shared<AnimationClip>("off");
    off->addCurve("Arm", AnimationClip::Property::LocalScale, {{0.0f, {2, 2, 2}}, {0.2f, {1, 1, 1}}});
    auto* anim = lamp->addComponent<Animator>(AnimatorController::boolSwitch("Lon", on, off));
    world.simulate(0.5f, kFrame);
    // No bool has been set yet, so it counts as false and the switch rests in "Off".
    EXPECT_TRUE(anim->isInState("Off"));
    anim->setBool("Lon", true);
    world.simulate(0.5f, kFrame);
    EXPECT_TRUE(anim->isInState("On"));
    EXPECT_TRUE(anim->getBool("Lon"));  // bools are not consumed
    EXPECT_EQ(arm->transform()->localScale(), glm::vec3(2.0f));
    anim->setBool("Lon", false);
    world.simulate(0.5f, kFrame);
    EXPECT_TRUE(anim->isInState("Off"));
    EXPECT_EQ(arm->transform()->localScale(), glm::vec3(1.0f));
}

TEST(Animator, ConditionsExitTimesAndUnknownNames) {
    World world;
    GameObject* o = GameObject::create("Thing");
    auto c = std::make_shared<AnimatorController>();
    using Mode = AnimatorController::Condition::Mode;
    auto clip = std::make_shared<AnimationClip>("a");
    clip->addCurve("", AnimationClip::Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}});
    c->addParameter("throttle", AnimatorController::ParameterType::Float)
        .addState("Idle", nullptr)
        .addState("Run", clip)
        .addState("Done", nullptr);
    // The threshold is tried from both sides: 0.4 must stay in "Idle", 0.6 must leave it.
    c->addTransition("Idle", "Run", {{Mode::Greater, "throttle", 0.5f}});
    // Without conditions, the exit-time flag alone delays this transition. After 0.5 s the 1 s
    // clip still runs; after 1.1 s it has ended.
    c->addTransition("Run", "Done", {}, true);  // when the clip ends
    auto* anim = o->addComponent<Animator>(c);
    anim->setFloat("throttle", 0.4f);
    anim->setTrigger("nothing");  // logged, ignored
    world.simulate(0.3f, kFrame);
    EXPECT_TRUE(anim->isInState("Idle"));
    anim->setFloat("throttle", 0.6f);
    world.simulate(0.5f, kFrame);
    EXPECT_TRUE(anim->isInState("Run"));
    world.simulate(0.6f, kFrame);
    EXPECT_TRUE(anim->isInState("Done"));
    // "Done" has no clip, so the object keeps the last pose that "Run" gave it.
    EXPECT_NEAR(o->transform()->localPosition().x, 1.0f, 1e-5f);
    EXPECT_FALSE(anim->hasParameter("nothing"));
    // No frame runs between this call and the position check, so play() itself has to apply the
    // pose at the given start.
    EXPECT_TRUE(anim->play("Run", 0.5f));
    EXPECT_NEAR(o->transform()->localPosition().x, 0.5f, 1e-5f);
    EXPECT_FALSE(anim->play("Missing"));
}

TEST(Animation, PlaysNamedClipsOnceToTheirLastPose) {
    GearRig rig;
    auto* anim = rig.root->addComponent<Animation>();
    anim->addClip(rig.down);
    anim->addClip(rig.up);
    // A name that was never added must fail without starting one of the clips that were.
    EXPECT_FALSE(anim->play("gearSideways"));
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->play("gearUp"));
    EXPECT_TRUE(anim->isPlaying("gearUp"));
    rig.world.simulate(0.5f, kFrame);
    EXPECT_NEAR(rig.legAngle(), 45.0f, 2.0f);
    rig.world.simulate(0.6f, kFrame);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(rig.legAngle(), 90.0f, 1e-3f);
    anim->speed = 2.0f;
    ASSERT_TRUE(anim->play("gearDown"));
    // 26 frames at double speed cover 1.04 s of clip time, enough to finish the 1 s clip.
    rig.world.simulate(0.52f, kFrame);
    EXPECT_NEAR(rig.legAngle(), 0.0f, 1e-3f);
}

}  // namespace
