#pragma once
// Plays named clips on its object without a state machine: `play("gearDown")` starts that clip from
// its beginning; a clip that plays once stops on its last pose. It advances in update by the frame's
// scaled time.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"

class Animation : public Component {
  public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = false;       // start the default clip when the object starts
    float speed = 1.0f;

    // Adds a clip under its own name (or `name` when given), replacing one of that name.
    void addClip(std::shared_ptr<AnimationClip> clip, const std::string& name = "");
    AnimationClip* getClip(const std::string& name) const;

    // Starts a clip from its beginning; the default clip when no name is given. False when there is
    // no such clip (nothing changes then).
    bool play(const std::string& name = "");
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& name) const;
    // Seconds into the playing clip.
    float time() const { return time_; }

    void step(float deltaTime);

  protected:
    void start() override;
    void update() override;

  private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::shared_ptr<AnimationClip> playing_;
    std::string playingName_;
    std::vector<std::string> names_;
    float time_ = 0.0f;
};
