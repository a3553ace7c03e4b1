#pragma once
// The world-space box around what a hierarchy draws: the mesh bounds of every enabled renderer below
// `root`, through their transforms. Disabled renderers (the fighter's unlit afterburner flame) do not
// count. Used to frame an object for a camera or to fit a model on a stand.
#include <limits>

#include <glm/glm.hpp>

class GameObject;

struct RenderedBounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};

    // `includeInactive` also counts renderers on inactive objects (a model built while hidden).
    static RenderedBounds of(GameObject* root, bool includeInactive = false);

    bool empty() const { return min.x > max.x; }
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    float radius() const { return glm::length(max - min) * 0.5f; }
};
