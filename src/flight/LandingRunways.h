#pragma once
// The runways of the world, for the landing coach: the app hands them over once the world is read
// (tests hand their own). An approach or a touch-down is measured against one runway end: the
// runway's threshold and direction, or its far end's threshold and the opposite direction.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "flight/LandingRunway.h"

class LandingRunways {
  public:
    // One end of a runway, as an approach to it sees it.
    struct End {
        const LandingRunway* runway = nullptr;
        bool reversed = false;            // landing from the far end towards the threshold
        glm::vec3 threshold{0.0f};        // the end's threshold on the surface
        glm::vec2 direction{0.0f, 1.0f};  // unit x, z of the landing
        // m past this end's threshold (negative: before it) and m right of the centre line.
        float along(const glm::vec3& at) const;
        float across(const glm::vec3& at) const;
        std::string name() const;  // the runway's name, with "(reverse)" for the far end
    };

    static void set(std::vector<LandingRunway> runways);
    static const std::vector<LandingRunway>& all();

    // The runway end whose paved surface (with `margin` m more on each side) lies under `at`, for a
    // landing along `track` (x, z; the end whose direction is nearer the track). None when no runway
    // is there.
    static std::optional<End> under(const glm::vec3& at, glm::vec2 track, float margin = 0.0f);
    // The runway end an aircraft at `at` flying along `track` is lined up with: ahead of it, at most
    // `range` m out, within `maxAngle` degrees of its direction and near its extended centre line; the
    // nearest when several are. None when it is lined up with no runway.
    static std::optional<End> linedUp(const glm::vec3& at, glm::vec2 track, float range = 10000.0f,
                                      float maxAngle = 30.0f);
};
