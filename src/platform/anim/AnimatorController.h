#pragma once
// The state machine an Animator runs: parameters, states that each play a clip, and transitions
// between them guarded by conditions on the parameters. Built in code by the templates that own an
// animated part, and shared between every instance of that part.
//
// Each frame the animator takes the first transition (in the order added) out of the current state,
// or out of any state, whose conditions all hold and, when it waits for the clip's end, whose exit time
// has come. Triggers that a taken transition tested are consumed; a trigger nobody tests stays set.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

class AnimatorController {
  public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0.0f;  // bools and triggers: non-zero is true
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        Mode mode = Mode::If;  // If: a bool is true or a trigger is set
        std::string parameter;
        float threshold = 0.0f;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  // none: holds the pose
        float speed = 1.0f;                   // multiplies the animator's speed
        float cycleOffset = 0.0f;             // normalised time the state starts at (1: the clip's end pose)
    };
    struct Transition {
        std::string from;  // empty: from any state (never into the state it is in)
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;  // wait until the current clip reached `exitTime`
        float exitTime = 1.0f;     // normalised time of the current state (1: its end)
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  // empty: the first state added

    AnimatorController& addParameter(const std::string& name, ParameterType type, float defaultValue = 0.0f);
    AnimatorController& addState(const std::string& name, std::shared_ptr<AnimationClip> clip,
                                 float speed = 1.0f);
    AnimatorController& addTransition(const std::string& from, const std::string& to,
                                      std::vector<Condition> conditions, bool hasExitTime = false);

    const State* state(const std::string& name) const;
    const Parameter* parameter(const std::string& name) const;
    const std::string& entryState() const;

    // Two poses and the clips between them, as landing gear, doors and canopies use: a trigger `openTrigger`
    // plays `openClip` (e.g. "open" / "gearDown"), `closeTrigger` plays `closeClip` ("close" / "gearUp").
    // The animator starts resting in state "Opened" (the end pose of the open clip) or "Closed", so a
    // part that starts where it should plays nothing.
    static std::shared_ptr<AnimatorController> openClose(const std::string& openTrigger,
                                                         const std::shared_ptr<AnimationClip>& openClip,
                                                         const std::string& closeTrigger,
                                                         const std::shared_ptr<AnimationClip>& closeClip,
                                                         bool startOpen = true);
    // One looping clip, e.g. a propeller whose animator speed follows the throttle.
    static std::shared_ptr<AnimatorController> single(std::shared_ptr<AnimationClip> clip);
    // A bool switching between an "On" and an "Off" clip (lights, the gear of some models).
    static std::shared_ptr<AnimatorController> boolSwitch(const std::string& boolName,
                                                          std::shared_ptr<AnimationClip> onClip,
                                                          std::shared_ptr<AnimationClip> offClip);
};
