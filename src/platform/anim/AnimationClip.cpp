/*
 * Turns a playing time into a pose. Sampling first wraps or clamps the time, then evaluates each
 * curve at it and writes the result to the transform found by the curve's path. Evaluation and
 * length both rely on keys being in time order, which addCurve establishes; code that fills the
 * public curve list directly must keep that order itself. The two factories at the end build
 * ready-made rotation clips through the same addCurve.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/MathUtil.h"
#include "platform/Transform.h"

AnimationClip& AnimationClip::addCurve(const std::string& path, Property property, std::vector<Keyframe> keys,
                                       glm::bvec3 axes) {
    // Stable sorting keeps keys with equal times in the order given, so two keys at one time make
    // a jump from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({path, property, std::move(keys), axes});
    return *this;
}

float AnimationClip::length() const {
    float len = 0.0f;
    for (const auto& c : curves)
        if (!c.keys.empty()) len = std::max(len, c.keys.back().time);
    return len;
}

float AnimationClip::wrapTime(float time) const {
    const float len = length();
    if (len <= 0.0f) return 0.0f;
    if (wrapMode == WrapMode::Loop) {
        // fmod keeps the sign of its input: with length 2, a time of -0.5 stays -0.5 and is lifted
        // to 1.5. A time of exactly 2 gives 0, so a loop shows its first key there and not its
        // last.
        const float t = std::fmod(time, len);
        return t < 0.0f ? t + len : t;
    }
    return std::clamp(time, 0.0f, len);
}

glm::vec3 AnimationClip::evaluate(const Curve& curve, float t) {
    const auto& k = curve.keys;
    if (k.empty()) return glm::vec3(0.0f);
    // The end values hold outside the keyed range. These two checks also guarantee that the search
    // below finds a key with another one before it.
    if (t <= k.front().time) return k.front().value;
    if (t >= k.back().time) return k.back().value;
    // Finds the first key later than t. With keys at 0, 1 and 3 and t = 1.5, next is the key at 3,
    // prev the one at 1, and the blend factor is 0.5 / 2 = 0.25.
    const auto next =
        std::upper_bound(k.begin(), k.end(), t, [](float v, const Keyframe& f) { return v < f.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
    return glm::mix(prev->value, next->value, f);
}

void AnimationClip::sample(Transform* root, float time) const {
    if (!root) return;
    const float t = wrapTime(time);
    // Curves apply in list order, so where two drive the same axis of one property, the later one
    // wins.
    for (const auto& c : curves) {
        Transform* target = c.path.empty() ? root : root->find(c.path);
        if (!target || c.keys.empty()) continue;
        const glm::vec3 v = evaluate(c, t);
        auto masked = [&](glm::vec3 current) {
            for (int i = 0; i < 3; ++i)
                if (c.axes[i]) current[i] = v[i];
            return current;
        };
        switch (c.property) {
            case Property::LocalPosition:
                target->setLocalPosition(masked(target->localPosition()));
                break;
            case Property::LocalScale:
                target->setLocalScale(masked(target->localScale()));
                break;
            case Property::LocalEulerAngles: {
                // Read-back angles are only needed for the axes the curve leaves alone.
                const glm::vec3 keep =
                    c.axes == glm::bvec3(true) ? glm::vec3(0.0f) : target->localEulerAngles();
                target->setLocalRotation(math::euler(masked(keep)));
                break;
            }
        }
    }
}

std::shared_ptr<AnimationClip> AnimationClip::rotation(const std::string& name, const std::string& path,
                                                       const glm::vec3& from, const glm::vec3& to,
                                                       float duration, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    // The minimum keeps the length above zero. With both keys at 0, wrapTime would return 0 for
    // every time and the part would never leave its first pose.
    clip->addCurve(path, Property::LocalEulerAngles, {{0.0f, from}, {std::max(duration, 1e-4f), to}});
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::spin(const std::string& name, const std::string& path, int axis,
                                                   float period) {
    // Keeps the index inside the vector: -1 turns about x, 5 about z.
    axis = std::clamp(axis, 0, 2);
    glm::vec3 end(0.0f);
    end[axis] = 360.0f;
    glm::bvec3 mask(false);
    mask[axis] = true;
    auto clip = std::make_shared<AnimationClip>(name, WrapMode::Loop);
    // 0 and 360 degrees are the same orientation, so the loop restarts without a visible jump.
    // With a period of 2, the part stands at 90 degrees after 0.5 seconds.
    clip->addCurve(path, Property::LocalEulerAngles,
                   {{0.0f, glm::vec3(0.0f)}, {std::max(period, 1e-4f), end}}, mask);
    return clip;
}
