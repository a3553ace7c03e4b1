/*
 * Turns places given relative to a runway into world positions and headings, finding runways by
 * name.
 */
#include "content/world/WorldData.h"

#include <cmath>

glm::vec2 RunwayData::direction() const {
    const float h = glm::radians(heading);
    return {std::sin(h), std::cos(h)};
}

glm::vec3 RunwayData::pointAt(float along, float side) const {
    const glm::vec2 d = direction();
    // With heading 90, d is (1, 0) and right is (0, -1): from a threshold at the origin, along 100
    // and side 20 give x 100, z -20.
    const glm::vec2 right(d.y, -d.x);  // heading + 90 degrees
    const glm::vec2 p = threshold + d * along + right * side;
    return {p.x, elevation, p.y};
}

const IslandData* WorldData::island(const std::string& name) const {
    for (const auto& i : islands)
        if (i.name == name) return &i;
    return nullptr;
}

const RunwayData* WorldData::runway(const std::string& name) const {
    for (const auto& r : runways)
        if (r.name == name) return &r;
    return nullptr;
}

// An unknown runway gives the origin instead of an error.
glm::vec3 WorldData::position(const RunwayPlace& place) const {
    const RunwayData* r = runway(place.runway);
    return r ? r->pointAt(place.along, place.side) : glm::vec3(0.0f);
}

float WorldData::heading(const RunwayPlace& place) const {
    const RunwayData* r = runway(place.runway);
    return r ? r->heading : 0.0f;
}
