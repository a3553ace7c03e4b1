/*
 * Finds a layout by mission id or by lesson group and id, and the birth places within a layout's
 * distance band.
 */
#include "session/LevelContent.h"

std::vector<int> LevelLayout::neighboursOf(const glm::vec3& place) const {
    std::vector<int> out;
    for (size_t i = 0; i < birthPlaces.size(); ++i) {
        const float d = glm::distance(place, birthPlaces[i]);
        // Both ends count; a minimum above 0 keeps a birth place from being its own neighbour.
        if (d >= neighbourDistance.x && d <= neighbourDistance.y) out.push_back(int(i));
    }
    return out;
}

const LevelLayout* LevelContent::mission(int id) const {
    for (const auto& m : missions)
        if (m.id == id) return &m;
    return nullptr;
}

const LevelLayout* LevelContent::lesson(const std::string& group, int id) const {
    for (const auto& l : lessons)
        if (l.group == group && l.id == id) return &l;
    return nullptr;
}
