#pragma once
// A colour ramp over a particle's life (0 at birth, 1 at death), linear between keys. Without keys it
// is opaque white, which leaves the start colour as it is.
#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

struct ColorGradient {
    struct Key {
        float time = 0.0f;  // 0..1
        glm::vec4 color{1.0f};
    };
    std::vector<Key> keys;  // sorted by time

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> k) : keys(k) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    glm::vec4 evaluate(float t) const {
        if (keys.empty()) return glm::vec4(1.0f);
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
                return glm::mix(keys[i - 1].color, keys[i].color, f);
            }
        }
        return keys.back().color;
    }
};
