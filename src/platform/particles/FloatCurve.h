#pragma once
// A multiplier over a particle's life (0 at birth, 1 at death), linear between keys. Without keys it
// is 1.
#include <algorithm>
#include <vector>

struct FloatCurve {
    struct Key {
        float time = 0.0f;  // 0..1
        float value = 1.0f;
    };
    std::vector<Key> keys;  // sorted by time

    FloatCurve() = default;
    FloatCurve(std::initializer_list<Key> k) : keys(k) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    float evaluate(float t) const {
        if (keys.empty()) return 1.0f;
        if (t <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
                return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
            }
        }
        return keys.back().value;
    }
};
