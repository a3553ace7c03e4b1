#pragma once
// A smooth line from one point to the next ring: a cubic through both, leaving the first along its
// tangent and meeting the ring along the ring's tangent (halfway between the way in and the way on,
// so one piece runs on into the next without a kink). The route follows it as a driver follows a
// lane: the line's own curve ahead, plus a correction for how far off it and how askew the aircraft
// flies. Metres, world axes (x east, y up, z north).
#include <glm/glm.hpp>

class RingLine {
  public:
    struct End {
        glm::vec3 position{0.0f};
        glm::vec3 tangent{0.0f, 0.0f, 1.0f};  // unit
    };
    RingLine() = default;
    RingLine(const End& from, const End& to);

    const End& from() const { return from_; }
    const End& to() const { return to_; }
    // The point and the direction (unit) at `t`, 0 at `from` and 1 at `to`.
    glm::vec3 at(float t) const;
    glm::vec3 direction(float t) const;
    // How fast the track turns at `t`, in radians per metre flown over the ground, > 0 to the right
    // (the way headings grow).
    float curvature(float t) const;
    // Slope of the line at `t`, degrees, > 0 climbing.
    float slope(float t) const;
    // The t whose point lies nearest to `point` over the ground (0..1).
    float nearest(const glm::vec3& point) const;
    // The t that lies `metres` further along the line than `t`, over the ground (may pass 1).
    float ahead(float t, float metres) const;
    // The sharpest curvature (radians per metre, either way) anywhere on the line.
    float sharpest() const;

  private:
    glm::vec3 derivative(float t) const;
    glm::vec3 secondDerivative(float t) const;
    End from_, to_;
    float scale_ = 1.0f;  // m, the tangents' length: the distance between the ends
};
