/*
 * Turns an object's name into a screen point by finding the object in the current world, taking
 * one centre point for it and projecting that through the cameras from last to first. Only that
 * point is tested, so an object partly in view can be missed, and one hidden behind another is
 * still reported.
 */
#include "platform/render/ScreenLocator.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
glm::vec3 centreOf(GameObject* o) {
    std::shared_ptr<Mesh> mesh;
    // A renderer that holds a mesh wins over text; a renderer without one falls through to the
    // text.
    if (auto* r = o->getComponent<MeshRenderer>(); r && r->mesh)
        mesh = r->mesh;
    else if (auto* t = o->getComponent<TextMesh>())
        mesh = t->mesh();
    if (!mesh || mesh->empty()) return o->transform()->position();
    const glm::vec3 local = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
    return glm::vec3(o->transform()->localToWorldMatrix() * glm::vec4(local, 1.0f));
}
}  // namespace

std::optional<glm::vec2> ScreenLocator::locate(const std::string& objectName) {
    World* world = World::currentOrNull();
    GameObject* o = world ? world->find(objectName) : nullptr;
    if (!o) return std::nullopt;
    const glm::vec3 p = centreOf(o);
    // Layer 5 gives mask 32. A layer outside 0..31 counts as layer 0, because shifting by such an
    // amount is undefined.
    const unsigned layerBit = o->layer() >= 0 && o->layer() < 32 ? 1u << o->layer() : 1u;
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Later cameras draw over earlier ones: ask the topmost first.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* cam = *it;
        if (!(cam->cullingMask & layerBit)) continue;
        const glm::vec3 s = cam->worldToScreenPoint(p);
        // Depth is checked before the rectangle, since a point behind the camera can still project
        // to a position inside it.
        if (s.z < cam->nearClipPlane || s.z > cam->farClipPlane) continue;
        const Rect r = cam->pixelRect();
        if (s.x >= r.x && s.x <= r.x + r.width && s.y >= r.y && s.y <= r.y + r.height)
            return glm::vec2(s.x, s.y);
    }
    return std::nullopt;
}
