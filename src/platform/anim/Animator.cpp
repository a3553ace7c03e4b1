/*
 * Runs a controller's state machine and poses the object's transforms with the current state's
 * clip. Parameters of every type share one float map, where non-zero means true for bools and
 * triggers. The setters, play and step first go through ensureInitialised, which loads the
 * defaults and the entry state when the controller pointer has changed; the const readers do not,
 * and see the values as they stand. A step picks a transition, enters its target, advances the
 * clock and samples the clip.
 */
#include "platform/anim/Animator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::Condition::Mode;

void Animator::awake() {
    ensureInitialised();
}

void Animator::update() {
    step(Time::deltaTime());
}

// Compares pointers, so swapping the controller resets parameters and state, while a parameter
// added later to the same controller is not picked up. Holding the old controller in
// initialisedFor_ keeps a new one from reusing its address and passing for it.
void Animator::ensureInitialised() {
    if (initialisedFor_ == controller) return;
    initialisedFor_ = controller;
    values_.clear();
    stateName_.clear();
    stateTime_ = 0.0f;
    if (!controller) return;
    for (const auto& p : controller->parameters) values_[p.name] = p.defaultValue;
    enter(controller->entryState(), 0.0f);
}

// The result points into values_ and is good only until a reset clears the map.
float* Animator::value(const std::string& name, bool logMissing) const {
    auto it = values_.find(name);
    if (it != values_.end()) return &it->second;
    if (logMissing && !warned_[name]) {
        warned_[name] = true;
        Log::warn("Animator on '{}': no parameter '{}'", gameObject() ? gameObject()->name() : "", name);
    }
    return nullptr;
}

void Animator::setTrigger(const std::string& name) {
    ensureInitialised();
    if (float* v = value(name, true)) *v = 1.0f;
}
void Animator::setBool(const std::string& name, bool b) {
    ensureInitialised();
    if (float* v = value(name, true)) *v = b ? 1.0f : 0.0f;
}
bool Animator::getBool(const std::string& name) const {
    const float* v = value(name, true);
    return v && *v != 0.0f;
}
void Animator::setFloat(const std::string& name, float f) {
    ensureInitialised();
    if (float* v = value(name, true)) *v = f;
}
float Animator::getFloat(const std::string& name) const {
    const float* v = value(name, true);
    return v ? *v : 0.0f;
}
bool Animator::hasParameter(const std::string& name) const {
    return values_.count(name) != 0;
}

const AnimatorController::State* Animator::currentState() const {
    return controller ? controller->state(stateName_) : nullptr;
}

// Sets the clock but poses nothing. With a cycleOffset of 1 and a 2-second clip, entering at 0
// gives stateTime_ = 2, the end pose; without a clip it is 0.
void Animator::enter(const std::string& name, float normalizedTime) {
    stateName_ = name;
    const auto* s = currentState();
    const float len = s && s->clip ? s->clip->length() : 0.0f;
    stateTime_ = (normalizedTime + (s ? s->cycleOffset : 0.0f)) * len;
}

bool Animator::play(const std::string& stateName, float normalizedTime) {
    ensureInitialised();
    if (!controller || !controller->state(stateName)) return false;
    enter(stateName, normalizedTime);
    if (const auto* s = currentState(); s && s->clip) s->clip->sample(transform(), stateTime_);
    return true;
}

// A loop reads past 1: 5 seconds into a 2-second clip gives 2.5. A missing or zero-length clip
// reads 1, so exit times up to 1 pass at once.
float Animator::normalizedTime() const {
    const auto* s = currentState();
    const float len = s && s->clip ? s->clip->length() : 0.0f;
    return len > 0.0f ? stateTime_ / len : 1.0f;
}

bool Animator::isPlaying() const {
    const auto* s = currentState();
    if (!s || !s->clip) return false;
    return s->clip->looping() || normalizedTime() < 1.0f;
}

// An empty list holds, which leaves just the exit time to wait for. An unknown parameter fails the
// transition without a warning, whatever the mode.
bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const auto it = values_.find(c.parameter);
        if (it == values_.end()) return false;
        const float v = it->second;
        switch (c.mode) {
            case Mode::If:
                if (v == 0.0f) return false;
                break;
            case Mode::IfNot:
                if (v != 0.0f) return false;
                break;
            case Mode::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case Mode::Less:
                if (!(v < c.threshold)) return false;
                break;
            case Mode::Equals:
                if (v != c.threshold) return false;
                break;
            case Mode::NotEqual:
                if (v == c.threshold) return false;
                break;
        }
    }
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    return true;
}

void Animator::step(float deltaTime) {
    ensureInitialised();
    if (!controller) return;

    // 1. At most one transition: those leaving this state first, then those from any state.
    const AnimatorController::Transition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const auto& t : controller->transitions) {
            const bool fromHere = pass == 0 ? t.from == stateName_ : (t.from.empty() && t.to != stateName_);
            if (fromHere && controller->state(t.to) && conditionsHold(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (taken) {
        // Triggers are cleared only after a transition is chosen, so one tested by a failed
        // transition stays set.
        for (const auto& c : taken->conditions) {
            const auto* p = controller->parameter(c.parameter);
            if (p && p->type == Type::Trigger) values_[c.parameter] = 0.0f;
        }
        enter(taken->to, 0.0f);
    }

    // 2. Advance, 3. pose.
    const auto* s = currentState();
    if (!s) return;
    stateTime_ += deltaTime * speed * s->speed;
    if (s->clip) {
        const float len = s->clip->length();
        // A finished clip keeps its time at the end, so the normalised time reads 1 and not more.
        if (!s->clip->looping() && stateTime_ > len) stateTime_ = len;
        // Rewinds a loop after 1000 rounds, because a growing float loses the precision to add
        // small frame times. The phase is kept, though normalizedTime drops back.
        if (s->clip->looping() && len > 0.0f && stateTime_ > 1000.0f * len)
            stateTime_ = s->clip->wrapTime(stateTime_);
        s->clip->sample(transform(), stateTime_);
    }
}
