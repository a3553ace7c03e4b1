/*
 * Starts scripted actions when their time or frame comes, then steps the ones that last until they
 * are done. The constructor sorts action indices into two queues, and update() takes due entries
 * from both, starts them in file order and steps whatever is running. Effects go through
 * InputSystem's inject calls and its orientation, so scripted touches and keys share the trackers
 * used by real devices. Running entries point into script_, so its action list must not change
 * while the player lives.
 */
#include "platform/input/ScriptPlayer.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/input/InputSystem.h"

namespace {
// Frame clocks are sums of float frame times; an event due at 1.0 s must not slip a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {
    const auto& actions = script_.actions();
    // A frame number of 1 or more decides the queue, even if a time is set as well; the default of
    // -1 leaves the action to its time.
    for (size_t i = 0; i < actions.size(); ++i) (actions[i].frame >= 1 ? byFrame_ : byTime_).push_back(i);
    std::stable_sort(byTime_.begin(), byTime_.end(),
                     [&](size_t a, size_t b) { return actions[a].at < actions[b].at; });
    std::stable_sort(byFrame_.begin(), byFrame_.end(),
                     [&](size_t a, size_t b) { return actions[a].frame < actions[b].frame; });
}

// Having started everything is not enough: a touch, key or tilt still in progress keeps the script
// unfinished.
bool ScriptPlayer::finished() const {
    return nextByTime_ == byTime_.size() && nextByFrame_ == byFrame_.size() && running_.empty();
}

void ScriptPlayer::update(InputSystem& input, double clock, int frame) {
    const auto& actions = script_.actions();
    // The events due now, started in file order.
    std::vector<size_t> due;
    // The tolerance absorbs rounding: a clock of 0.9999995 still starts an event due at 1.0.
    while (nextByTime_ < byTime_.size() && clock + kEpsilon >= actions[byTime_[nextByTime_]].at)
        due.push_back(byTime_[nextByTime_++]);
    while (nextByFrame_ < byFrame_.size() && frame >= actions[byFrame_[nextByFrame_]].frame)
        due.push_back(byFrame_[nextByFrame_++]);
    // Indices are file positions, so sorting them merges the two queues back into file order.
    std::sort(due.begin(), due.end());
    for (size_t i : due) start(input, actions[i], clock);
    // New actions are stepped in the frame they start, so a hold of 0 queues its press and release
    // in one update.
    for (Running& r : running_) step(input, r, clock);
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return r.done; }),
                   running_.end());
}

bool ScriptPlayer::resolve(InputSystem& input, const InputScript::Point& p, const InputScript::Action& a,
                           double clock, glm::vec2& out) const {
    if (!p.object.empty()) {
        if (auto at = input.locateObject(p.object)) {
            out = *at;
            return true;
        }
        Log::warn(
            "Input script: events[{}]: no on-screen object named \"{}\" at {:.2f} s; the touch is skipped",
            a.index, p.object, clock);
        return false;
    }
    // A fraction of (0.5, 0.25) on a 1280x720 screen gives (640, 180).
    out = p.fraction ? p.value * glm::vec2(input.screenSize()) : p.value;
    return true;
}

void ScriptPlayer::start(InputSystem& input, const InputScript::Action& a, double clock) {
    using Kind = InputScript::Action::Kind;
    // Durations count from the frame the action really started, not from its scheduled time: a 0.5
    // s hold due at 1.0 but started at 1.01 ends at 1.51.
    Running r{&a, clock};
    switch (a.kind) {
        case Kind::Touch: {
            if (!resolve(input, a.from, a, clock, r.from)) return;
            r.to = r.from;
            // If the slide's target cannot be found, the touch still goes down and stays at its
            // starting point for the whole hold.
            if (a.to && !resolve(input, *a.to, a, clock, r.to)) r.to = r.from;
            r.touchId = a.touchId >= 0 ? a.touchId : input.freeTouchId();
            input.injectTouchDown(r.touchId, r.from);
            break;
        }
        case Kind::Key:
            input.injectKeyDown(a.key);
            break;
        case Kind::Tilt: {
            // A tilt that follows another scripted one eases on from the attitude reached so far;
            // otherwise it starts from the default attitude.
            const auto now = input.orientation().scripted() ? input.orientation().attitude()
                                                            : DeviceOrientation::Attitude{};
            r.fromRoll = now.roll;
            r.fromPitch = now.pitch;
            break;
        }
        case Kind::Gyro:
            // Gyro switches and recentring are instant, so they return without joining the running
            // list.
            input.setGyroEnabled(a.gyroOn);
            return;
        case Kind::Recentre:
            input.orientation().recentre();
            return;
    }
    running_.push_back(r);
}

void ScriptPlayer::step(InputSystem& input, Running& r, double clock) {
    using Kind = InputScript::Action::Kind;
    const auto& a = *r.action;
    const double elapsed = clock - r.start;
    switch (a.kind) {
        case Kind::Touch: {
            // The slide is linear: 0.5 s into a 2 s hold, f is 0.25, and a touch going from (100,
            // 100) to (300, 100) is at (150, 100). A zero hold takes f = 1, which avoids dividing
            // by zero.
            const float f = a.hold > 0.0 ? float(std::clamp(elapsed / a.hold, 0.0, 1.0)) : 1.0f;
            const glm::vec2 p = r.from + (r.to - r.from) * f;
            if (elapsed > 0.0) input.injectTouchMove(r.touchId, p);
            if (elapsed + kEpsilon >= a.hold) {
                input.injectTouchUp(r.touchId, p);
                r.done = true;
            }
            break;
        }
        case Kind::Key:
            if (elapsed + kEpsilon >= a.hold) {
                input.injectKeyUp(a.key);
                r.done = true;
            }
            break;
        case Kind::Tilt: {
            const float f = a.over > 0.0 ? float(std::clamp(elapsed / a.over, 0.0, 1.0)) : 1.0f;
            input.orientation().setScripted(
                {r.fromPitch + (a.pitch - r.fromPitch) * f, r.fromRoll + (a.roll - r.fromRoll) * f});
            // The tilt ends only when f reaches 1, so the full target has been applied before the
            // entry is dropped.
            r.done = f >= 1.0f;
            break;
        }
        default:
            r.done = true;
            break;
    }
}
