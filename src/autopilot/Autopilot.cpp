#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ScreenLocator.h"
#include "session/CheckpointScript.h"

namespace {
// Touch ids of the pilot's fingers, far above the ids of device and scripted touches.
constexpr int kYokeFinger = 40;
constexpr int kThrottleFinger = 41;
constexpr int kTapFinger = 42;
// The flight display's layout in screen heights (see content/gameui): the yoke's travel each way, the
// throttle lever's idle end over the bottom and its travel.
constexpr float kYokeTravel = 0.13f;
constexpr float kThrottleIdle = 0.06f;
constexpr float kThrottleTravel = 0.33f;
// Below this throttle the flight model drops the nose; the route never asks for less.
constexpr float kMinFlightThrottle = 0.45f;
constexpr float kDeg = 57.2957795f;

float wrap180(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}
}  // namespace

Autopilot* Autopilot::engage() {
    GameObject* o = GameObject::create("Autopilot");
    GameObject::dontDestroyOnLoad(o);
    auto* pilot = o->addComponent<Autopilot>();
    const char* t = std::getenv("AEROLARK_AUTOPILOT_TRACE");
    pilot->trace = t && *t && *t != '0';
    return pilot;
}

void Autopilot::onDestroy() {
    if (InputSystem* input = InputSystem::current()) releaseAll(*input);
}

bool Autopilot::readPose(Pose& p) {
    GameObject* player = GameObject::findWithTag("Player");
    if (!player || !player->activeInHierarchy()) return false;
    Transform* t = player->transform();
    const glm::vec3 f = t->forward(), r = t->right(), u = t->up();
    p.position = t->position();
    if (auto* body = player->getComponent<Rigidbody>()) p.velocity = body->velocity();
    p.speed = glm::length(p.velocity);
    p.pitch = std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kDeg;
    p.bank = std::atan2(-r.y, u.y) * kDeg;
    p.heading = std::atan2(f.x, f.z) * kDeg;
    return true;
}

std::optional<glm::vec3> Autopilot::nextCheckpoint() const {
    std::optional<glm::vec3> next;
    for (GameObject* o : World::current().objects()) {
        auto* c = o->getComponent<CheckpointScript>();
        if (!c) continue;
        if (c->passed || next || !o->activeInHierarchy()) continue;
        Transform* goal = c->checkpointTransform ? c->checkpointTransform.get() : o->transform();
        next = goal->position();
    }
    return next;
}

void Autopilot::holdYoke(InputSystem& input, float roll, float pitch) {
    if (!yokeHome_) return;
    const float h = float(input.screenSize().y);
    const glm::vec2 at =
        *yokeHome_ +
        glm::vec2(std::clamp(roll, -1.0f, 1.0f), -std::clamp(pitch, -1.0f, 1.0f)) * (kYokeTravel * h * 0.95f);
    if (!yokeDown_) {
        // Put the finger on the knob where it rests, then slide: a touch must begin on the knob.
        input.injectTouchDown(kYokeFinger, *yokeHome_);
        yokeDown_ = true;
        yokeAt_ = *yokeHome_;
        return;
    }
    // Slide no more than a few pixels a frame, so the finger stays on the knob as it follows.
    const glm::vec2 d = at - yokeAt_;
    const float len = glm::length(d), step = 0.02f * h;
    yokeAt_ = len > step ? yokeAt_ + d * (step / len) : at;
    input.injectTouchMove(kYokeFinger, yokeAt_);
}

void Autopilot::setThrottle(InputSystem& input, float throttle) {
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    const float now = Time::time();
    if (std::abs(throttle - throttleSent_) < 0.04f || now - throttleSentAt_ < 0.5f) return;
    const auto track = ScreenLocator::locate("ThrottleBack");
    if (!track ||
        input.touches().end() != std::find_if(input.touches().begin(), input.touches().end(),
                                              [](const Touch& t) { return t.fingerId == kThrottleFinger; }))
        return;
    const float h = float(input.screenSize().y);
    const glm::vec2 at(track->x, (kThrottleIdle + kThrottleTravel * throttle) * h);
    input.injectTouchDown(kThrottleFinger, at);
    input.injectTouchUp(kThrottleFinger, at);
    throttleSent_ = throttle;
    throttleSentAt_ = now;
}

void Autopilot::tap(InputSystem& input, const std::string& object) {
    if (tapId_ >= 0) return;
    if (const auto at = ScreenLocator::locate(object)) {
        input.injectTouchDown(kTapFinger, *at);
        input.injectTouchUp(kTapFinger, *at);
        tapId_ = kTapFinger;
        tapAt_ = *at;
    }
}

void Autopilot::releaseAll(InputSystem& input) {
    if (yokeDown_) input.injectTouchUp(kYokeFinger, yokeAt_);
    yokeDown_ = false;
}

float Autopilot::pitchFor(float pitchTarget, const Pose& p, float dt) {
    const float rate = dt > 0.0f ? (p.pitch - last_.pitch) / dt : 0.0f;
    return 0.06f * (pitchTarget - p.pitch) - 0.02f * rate;
}

float Autopilot::rollFor(float bankTarget, const Pose& p, float dt) {
    const float rate = dt > 0.0f ? wrap180(p.bank - last_.bank) / dt : 0.0f;
    return 0.03f * (bankTarget - p.bank) - 0.008f * rate;
}

void Autopilot::update() {
    InputSystem* input = InputSystem::current();
    Pose p;
    if (!input || !readPose(p)) return;
    if (tapId_ >= 0) tapId_ = -1;  // the last tap went down and up; the next may come
    if (!yokeHome_) {
        yokeHome_ = ScreenLocator::locate("YokeJoystick");
        if (!yokeHome_) return;  // the flight display is not up yet
    }
    const float dt = Time::deltaTime();
    if (!haveLastPose_) {
        last_ = p;
        haveLastPose_ = true;
        startPosition_ = p.position;
        runwayHeading_ = p.heading;
    }
    const float height = p.position.y - startPosition_.y;
    float roll = 0.0f, pitch = 0.0f, throttle = 1.0f;
    const std::optional<glm::vec3> target = nextCheckpoint();

    switch (phase_) {
        case Phase::Roll: {
            if (!flapsDown_) {
                tap(*input, "Flaps");
                flapsDown_ = true;
            }
            roll = rollFor(0.0f, p, dt);
            if (p.speed > rotateSpeed) pitch = pitchFor(climbPitch, p, dt);
            if (height > 5.0f) {
                liftOffSpeed_ = p.speed;
                phase_ = Phase::Climb;
            }
            break;
        }
        case Phase::Climb: {
            const float bank = std::clamp(1.0f * wrap180(runwayHeading_ - p.heading), -10.0f, 10.0f);
            roll = rollFor(bank, p, dt);
            pitch = pitchFor(climbPitch, p, dt);
            if (flapsDown_ && height > flapsUpHeight) {
                tap(*input, "Flaps");
                flapsDown_ = false;
            }
            if (height > climbHeight && !flapsDown_) {
                phase_ = Phase::Route;
                holdHeading_ = p.heading;
                holdHeight_ = p.position.y;
            }
            break;
        }
        case Phase::Route:
        case Phase::Cruise: {
            if (target) {
                const glm::vec2 d(target->x - p.position.x, target->z - p.position.z);
                holdHeading_ = std::atan2(d.x, d.y) * kDeg;
                // Never lower than the climb's end over the start until close: the way there may
                // cross hills the player cannot see from the cockpit either.
                const float distance = glm::length(d);
                // A checkpoint close behind lies inside the turning circle: an orbit would never reach
                // it. Fly on until it is a few turn radii away, then turn back to it.
                const float radius = p.speed * p.speed / (9.81f * std::tan(maxBank / kDeg));
                const bool behind = std::abs(wrap180(holdHeading_ - p.heading)) > 80.0f;
                if (behind && distance < 2.5f * radius) extending_ = true;
                if (extending_ && (!behind || distance > 3.0f * radius)) extending_ = false;
                if (extending_) holdHeading_ = p.heading;
                holdHeight_ =
                    distance > 400.0f ? std::max(target->y, startPosition_.y + climbHeight) : target->y;
                phase_ = Phase::Route;
            } else {
                phase_ = Phase::Cruise;
            }
            const float headingError = wrap180(holdHeading_ - p.heading);
            roll = rollFor(std::clamp(1.2f * headingError, -maxBank, maxBank), p, dt);
            const float climbWanted = std::clamp(0.25f * (holdHeight_ - p.position.y), -6.0f, 8.0f);
            const float vyError = climbWanted - p.velocity.y;
            pitchTrim_ = std::clamp(pitchTrim_ + 0.2f * vyError * dt, -5.0f, 10.0f);
            // A banked wing lifts less: more nose in the turn.
            const float turnPitch = 4.0f * (1.0f - std::cos(p.bank / kDeg));
            pitch = pitchFor(std::clamp(pitchTrim_ + 1.5f * vyError + turnPitch, -10.0f, 15.0f), p, dt);
            const float cruise = liftOffSpeed_ * cruiseSpeedFactor;
            throttle = std::clamp(0.75f + 0.05f * (cruise - p.speed), kMinFlightThrottle, 1.0f);
            break;
        }
    }
    holdYoke(*input, roll, pitch);
    setThrottle(*input, throttle);
    if (trace && Time::time() >= nextTrace_) {
        nextTrace_ = Time::time() + 1.0f;
        Log::info(
            "autopilot t={:.1f} phase={} pos=({:.0f},{:.0f},{:.0f}) v={:.1f} vy={:.1f} pitch={:.1f} "
            "bank={:.1f} hdg={:.0f}->{:.0f} alt->{:.0f} yoke=({:.2f},{:.2f}) thr={:.2f}",
            Time::time(), int(phase_), p.position.x, p.position.y, p.position.z, p.speed, p.velocity.y,
            p.pitch, p.bank, p.heading, holdHeading_, holdHeight_, roll, pitch, throttle);
    }
    last_ = p;
}
