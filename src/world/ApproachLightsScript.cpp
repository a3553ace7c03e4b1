#include "world/ApproachLightsScript.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"

namespace {
// The camera whose picture the player sees of the world: the last perspective camera drawn (over the
// ones before it), looked up once a frame for all the rows.
Camera* eyeCamera() {
    static int frame = -1;
    static const World* world = nullptr;
    static Camera* eye = nullptr;
    if (Time::frameCount() != frame || World::currentOrNull() != world) {
        frame = Time::frameCount();
        world = World::currentOrNull();
        eye = nullptr;
        for (Camera* c : Camera::allCameras())
            if (!c->orthographic) eye = c;
    }
    return eye;
}
}  // namespace

ApproachLightsScript::ApproachLightsScript() = default;

int ApproachLightsScript::whiteLamps(float angle) {
    return int(std::count_if(kLampAngles.begin(), kLampAngles.end(), [&](float a) { return angle > a; }));
}

int ApproachLightsScript::sizeFor(float distance) {
    const float wanted = distance * kPixelAngle / kLampSize;  // times the smallest lamp
    if (wanted <= 1.0f) return 0;
    return std::min(kSizes - 1, int(std::ceil(std::log2(wanted))));
}

void ApproachLightsScript::update() {
    // The look only changes what is drawn: a run that draws nothing picks none.
    if (!renderer || !looks || !Screen::seen()) return;
    Camera* camera = eyeCamera();
    if (!camera) return;
    const glm::vec3 eye = camera->transform()->position();
    const glm::vec3 here = transform()->position();
    const glm::vec3 d = eye - here;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float angle = glm::degrees(std::atan2(d.y, std::max(flat, 0.01f)));
    const int whites = whiteLamps(angle), size = sizeFor(glm::length(d));
    if (whites == whites_ && size == size_) return;
    whites_ = whites;
    size_ = size;
    renderer->mesh = (*looks)[size_t(whites)][size_t(size)];
}
