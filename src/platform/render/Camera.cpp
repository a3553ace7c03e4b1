/*
 * Keeps a registry of the existing cameras, picks and orders the ones to draw, and converts
 * between world, viewport and screen positions. Constructor and destructor maintain the registry,
 * and allCameras filters it by the current world. The conversions all start from the pixel
 * viewport: it sets the aspect, the aspect shapes the projection, and projection times view maps
 * world points to the picture. Picking runs that product backwards through its inverse. Matrices
 * are rebuilt on each call, so changed fields or a moved object take effect at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Screen.h"

Camera* Camera::main() {
    // The first enabled camera in the order of the tag search wins; depth plays no part.
    for (GameObject* o : GameObject::findGameObjectsWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

namespace {
// Every camera that exists, of every world, in the order they were made. Cameras are made and
// destroyed on the main thread only, with their objects.
std::vector<Camera*>& liveCameras() {
    // Built on first use, so it is ready however early the first camera is made.
    static std::vector<Camera*> cameras;
    return cameras;
}
uint64_t gCamerasMade = 0;
}  // namespace

Camera::Camera() : made_(++gCamerasMade) {
    liveCameras().push_back(this);
}

Camera::~Camera() {
    auto& cameras = liveCameras();
    // The pointer must leave the list here, because allCameras dereferences each entry.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    const World* world = World::currentOrNull();
    if (!world) return out;
    // A destroyed camera, or one on a destroyed object, is not active and enabled; its object is
    // still there until the end-of-frame sweep frees both.
    for (Camera* c : liveCameras())
        if (c->isActiveAndEnabled() && &c->gameObject()->world() == world) out.push_back(c);
    // The order a walk over the world finds them in (objects in creation order, then each object's
    // components in the order added), then by depth.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        // The object's serial decides first; made_ only separates cameras on the same object.
        const uint64_t sa = a->gameObject()->serial(), sb = b->gameObject()->serial();
        return sa != sb ? sa < sb : a->made_ < b->made_;
    });
    // Has to be stable, so that equal depths keep the order of the first sort: A, B, C with depths
    // 0, 1, 0 become A, C, B.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    // The edges are clamped, not the width, so a part off the screen is cut away: x -0.25 with
    // width 0.5 covers 0 to 0.25 of the screen.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * w;
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * h;
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * w;
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * h;
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

int Camera::pixelWidth() const {
    return int(std::floor(pixelRect().width + 0.5f));
}
int Camera::pixelHeight() const {
    return int(std::floor(pixelRect().height + 0.5f));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

namespace {
// Eye-relative to view: the camera's turn undone, z flipped (GL looks down -z; the engine's cameras
// look down +z).
glm::mat4 eyeToCamera(const Transform* t) {
    // For a unit quaternion the conjugate is the inverse.
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(t->rotation()));
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return flipZ * inverseRotation;
}
}  // namespace

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // The translation applies first, so the turn happens about the camera itself.
    return eyeToCamera(t) * glm::translate(glm::mat4(1.0f), -t->position());
}

glm::mat4 Camera::viewProjectionFromEye() const {
    return projectionMatrix() * eyeToCamera(transform());
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    // Near stays above zero and far beyond near, or the projection would divide by zero: near 0.3
    // with far 0.1 uses 0.301 for far.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, n,
                          f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), a, n, f);
}

Ray Camera::screenPointToRay(glm::vec2 pixel) const {
    const Rect r = pixelRect();
    // Pixels to -1..1 across the viewport: with x 100 and width 400, pixel 300 gives 0. An empty
    // viewport uses its centre.
    const glm::vec2 ndc{r.width > 0 ? (pixel.x - r.x) / r.width * 2.0f - 1.0f : 0.0f,
                        r.height > 0 ? (pixel.y - r.y) / r.height * 2.0f - 1.0f : 0.0f};
    const glm::mat4 inv = glm::inverse(viewProjectionMatrix());
    // Unprojecting a point on each clip plane serves perspective and orthographic cameras alike;
    // the division by w must come before the subtraction.
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = glm::vec3(nearPoint);
    const glm::vec3 d = glm::vec3(farPoint - nearPoint);
    ray.direction = glm::length(d) > 0 ? glm::normalize(d) : transform()->forward();
    return ray;
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
    // Keeps a point level with the camera from dividing by zero. Behind a perspective camera w is
    // negative and x, y come out mirrored, so check the sign of z before using them.
    const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    const float distance = glm::dot(world - transform()->position(), transform()->forward());
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, distance};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = worldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = screenPointToRay({screen.x, screen.y});
    const glm::vec3 forward = transform()->forward();
    const glm::vec3 position = transform()->position();
    const float along = glm::dot(ray.direction, forward);
    if (std::abs(along) < 1e-9f) return ray.origin;
    // The ray starts on the near plane and may slant, so the depth still missing is divided by the
    // cosine to forward: z 10, origin depth 0.3 and cosine 0.8 give 12.125 m along the ray.
    const float originDepth = glm::dot(ray.origin - position, forward);
    return ray.origin + ray.direction * ((screen.z - originDepth) / along);
}
