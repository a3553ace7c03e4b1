#pragma once
// Plays an AnimatorController on its object: parameters (triggers, bools, floats, ints), the current
// state and its clip, and a playback speed. It advances in update by the frame's scaled time, so it
// stands still at time scale 0 or at speed 0 (a propeller at idle cut-off).
//
// Order within one update: transitions are taken (at most one a frame), then the clip advances, then
// the pose is applied. Parameters set by other components earlier in the same frame count at once;
// those set later count next frame.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/anim/AnimatorController.h"

class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller) : controller(std::move(controller)) {}

    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;            // playback speed multiplier; 0 holds the pose
    bool applyRootMotion = false;  // kept for the game; clips never move the root by physics

    // Unknown names do nothing (and are logged once).
    void setTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // Jumps to a state at a normalised time; false when the controller has no such state.
    bool play(const std::string& stateName, float normalizedTime = 0.0f);

    bool isInState(const std::string& name) const { return stateName_ == name; }
    // The seconds played in the current state (scaled by the speeds) over the clip's length.
    float normalizedTime() const;
    // True while a non-looping clip has not reached its end.
    bool isPlaying() const;

    // Runs one step of `deltaTime` seconds (update calls it with the frame's time).
    void step(float deltaTime);

  protected:
    void awake() override;
    void update() override;

  private:
    const AnimatorController::State* currentState() const;
    bool conditionsHold(const AnimatorController::Transition& t) const;
    void enter(const std::string& stateName, float normalizedTime);
    void ensureInitialised();
    float* value(const std::string& name, bool logMissing) const;

    mutable std::unordered_map<std::string, float> values_;
    mutable std::unordered_map<std::string, bool> warned_;
    std::shared_ptr<AnimatorController> initialisedFor_;
    std::string stateName_;
    float stateTime_ = 0.0f;
};
