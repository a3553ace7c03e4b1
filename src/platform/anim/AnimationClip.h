#pragma once
// A named clip of transform keyframes: curves that move the local position, Euler angles or scale of
// objects found by path below the animated object ("" is the object itself, "Gear/Left/Strut" a
// descendant), with linear interpolation between keys. Euler keys are interpolated as numbers, so a
// curve from 0 to 360 degrees turns a propeller through one full revolution.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class Transform;

class AnimationClip {
  public:
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    enum class WrapMode {
        Once,  // stops on the last key's pose
        Loop,  // starts again from the first key
    };
    struct Keyframe {
        float time = 0.0f;  // seconds from the clip's start
        glm::vec3 value{0.0f};
    };
    struct Curve {
        std::string path;
        Property property = Property::LocalEulerAngles;
        std::vector<Keyframe> keys;  // sorted by time
        // Components left out keep the value the object has (a propeller curve on z alone leaves x and
        // y to whatever else turns the part).
        glm::bvec3 axes{true, true, true};
    };

    explicit AnimationClip(std::string name = "", WrapMode wrap = WrapMode::Once)
        : name(std::move(name)), wrapMode(wrap) {}

    std::string name;
    WrapMode wrapMode;
    std::vector<Curve> curves;

    // Adds a curve; keys are sorted by time.
    AnimationClip& addCurve(const std::string& path, Property property, std::vector<Keyframe> keys,
                            glm::bvec3 axes = glm::bvec3(true));
    // The time of the last key of any curve (seconds); 0 for an empty clip.
    float length() const;
    bool looping() const { return wrapMode == WrapMode::Loop; }
    // Clip time for a playing time: wrapped for loops, clamped to [0, length] otherwise.
    float wrapTime(float time) const;
    static glm::vec3 evaluate(const Curve& curve, float clipTime);
    // Poses the objects below `root` at the playing time (wrapped). Paths that match nothing are
    // skipped.
    void sample(Transform* root, float time) const;

    // A clip turning one part between two Euler poses (degrees) over `duration` seconds.
    static std::shared_ptr<AnimationClip> rotation(const std::string& name, const std::string& path,
                                                   const glm::vec3& fromDegrees, const glm::vec3& toDegrees,
                                                   float duration, WrapMode wrap = WrapMode::Once);
    // A looping clip spinning a part about one local axis (0 x, 1 y, 2 z) once per `period` seconds.
    static std::shared_ptr<AnimationClip> spin(const std::string& name, const std::string& path, int axis,
                                               float period);
};
