// Fuzz target: an aircraft's tuning file. The reader may refuse the text only with its own error,
// and every number it gives back must be finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/aircraft/AircraftFile.h"

namespace {
void expectFinite(float v) {
    if (!std::isfinite(v)) std::abort();
}
template <int N>
void expectFinite(const glm::vec<N, float>& v) {
    for (int i = 0; i < N; ++i) expectFinite(v[i]);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const AircraftData d = AircraftFile::parse(text, "fuzz.toml");
        for (float v : {d.mass, d.drag, d.angularDrag, d.wheelRadius, d.wheelMass, d.suspensionSpring,
                        d.suspensionDamper, d.wheelTorqueThrust, d.maxHeight, d.brakeForce,
                        d.afterburnerMinForward, d.speedSettings.maxVelocity, d.envelope.liftoffSpeed})
            expectFinite(v);
        expectFinite(d.inertia);
        expectFinite(d.centerOfMass);
        expectFinite(d.noseWheel);
        for (const glm::vec3& w : d.mainWheels) expectFinite(w);
        for (const AircraftBox& b : d.parts) {
            expectFinite(b.center);
            expectFinite(b.size);
        }
    } catch (const AircraftDataError&) {
        // Refused with a message naming the file and the field: what a broken file should get.
    }
    return 0;
}
