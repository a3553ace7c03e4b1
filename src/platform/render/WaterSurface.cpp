/*
 * Keeps one darkness callback shared by all surfaces.
 */
#include "platform/render/WaterSurface.h"

#include <algorithm>

namespace {
std::function<float()>& source() {
    // Built on first use, whatever the static initialisation order.
    static std::function<float()> s;
    return s;
}
}  // namespace

void WaterSurface::setDarknessSource(std::function<float()> s) {
    source() = std::move(s);
}

float WaterSurface::darkness() {
    // Calling an empty std::function would throw.
    if (!source()) return 0.0f;
    return std::clamp(source()(), 0.0f, 1.0f);
}
