/*
 * Builds and searches the tables of parameters, states and transitions that an Animator reads
 * while it runs. The add methods append and return the controller, so calls can be chained, and
 * the static builders use them to assemble ready-made machines. States and parameters are linked
 * by name alone, and nothing here checks that a name used in a transition exists.
 */
#include "platform/anim/AnimatorController.h"

AnimatorController& AnimatorController::addParameter(const std::string& name, ParameterType type,
                                                     float defaultValue) {
    parameters.push_back({name, type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::addState(const std::string& name, std::shared_ptr<AnimationClip> clip,
                                                 float speed) {
    states.push_back({name, std::move(clip), speed});
    return *this;
}

// The order of these calls is the priority when several transitions could be taken. exitTime keeps
// its default of 1; another value has to be set on the stored transition.
AnimatorController& AnimatorController::addTransition(const std::string& from, const std::string& to,
                                                      std::vector<Condition> conditions, bool hasExitTime) {
    Transition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.hasExitTime = hasExitTime;
    transitions.push_back(std::move(t));
    return *this;
}

// The first state of that name wins. The pointer leads into the vector, so adding a state may
// invalidate it.
const AnimatorController::State* AnimatorController::state(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::parameter(const std::string& name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const std::string& AnimatorController::entryState() const {
    // Static because the method returns a reference, which must outlive the call even when there
    // are no states.
    static const std::string none;
    if (!defaultState.empty()) return defaultState;
    return states.empty() ? none : states.front().name;
}

std::shared_ptr<AnimatorController> AnimatorController::openClose(
    const std::string& openTrigger, const std::shared_ptr<AnimationClip>& openClip,
    const std::string& closeTrigger, const std::shared_ptr<AnimationClip>& closeClip, bool startOpen) {
    auto c = std::make_shared<AnimatorController>();
    using Mode = Condition::Mode;
    c->addParameter(openTrigger, ParameterType::Trigger).addParameter(closeTrigger, ParameterType::Trigger);
    const std::string openName = openClip ? openClip->name : "Open";
    const std::string closeName = closeClip ? closeClip->name : "Close";
    c->addState("Opened", openClip).addState("Closed", closeClip);
    // Both resting states reuse the moving clips but start at their end: with a 3-second open
    // clip, "Opened" begins at 3 seconds and holds that pose. The indices rely on these two states
    // having been added first.
    c->states[0].cycleOffset = 1.0f;
    c->states[1].cycleOffset = 1.0f;
    c->addState(openName, openClip).addState(closeName, closeClip);
    c->defaultState = startOpen ? "Opened" : "Closed";
    // A trigger also reverses a clip that is still playing.
    for (const std::string& from : {std::string("Closed"), closeName})
        c->addTransition(from, openName, {{Mode::If, openTrigger}});
    // Reversing enters the other clip at its beginning, not at a point matching the current pose.
    for (const std::string& from : {std::string("Opened"), openName})
        c->addTransition(from, closeName, {{Mode::If, closeTrigger}});
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::single(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    c->addState(clip ? clip->name : "Default", std::move(clip));
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::boolSwitch(const std::string& boolName,
                                                                   std::shared_ptr<AnimationClip> onClip,
                                                                   std::shared_ptr<AnimationClip> offClip) {
    auto c = std::make_shared<AnimatorController>();
    using Mode = Condition::Mode;
    c->addParameter(boolName, ParameterType::Bool);
    // "Off" must be added first: defaultState stays empty, so the first state is the entry. The
    // bool is not consumed like a trigger, so the state keeps following it.
    c->addState("Off", std::move(offClip)).addState("On", std::move(onClip));
    c->addTransition("Off", "On", {{Mode::If, boolName}});
    c->addTransition("On", "Off", {{Mode::IfNot, boolName}});
    return c;
}
