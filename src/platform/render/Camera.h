#pragma once
// A camera component: draws the scene from its object's pose into a viewport of the screen. Enabled
// cameras draw in ascending depth, each over the picture of the ones before.
//
// Screen points (screenPointToRay, worldToScreenPoint) are pixels with the origin at the bottom left
// and y growing upwards, as touches are; immediate-mode drawing (Gui) uses the top left instead.
// The camera looks along its +z, with +x to the right of the picture and +y up.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/Ray.h"
#include "platform/render/Rect.h"

class Camera : public Component {
  public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height (metres)
    float nearClipPlane = 0.3f;     // metres
    float farClipPlane = 1000.0f;   // metres
    // Skybox: the sky of RenderSettings::skybox, or the background colour while none is set.
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport as fractions of the screen, from the bottom left
    float depth = 0.0f;
    unsigned cullingMask = ~0u;       // layers drawn (bit i: layer id i)
    bool allowMSAA = true;            // anti-aliased when GraphicsQuality::antiAliasing > 1
    bool allowHDR = false;            // kept for the game; the picture is low dynamic range
    bool useOcclusionCulling = true;  // kept for the game; meshes are culled by the view frustum only

    Camera();
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main();
    // Enabled cameras on active objects of the current world, in drawing order (depth, then creation).
    // Read from the cameras that exist (a handful), not from a walk over the world's objects: the
    // renderer, the screen locator and the approach lights ask every frame.
    static std::vector<Camera*> allCameras();

    // The viewport in screen pixels, from the bottom left.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to view: the z axis is flipped so the picture reads as described above.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    // The same for positions relative to the camera (world position minus the camera's): its turn and
    // projection only. The scene is drawn this way so that float rounding of world coordinates
    // thousands of metres from the origin does not eat the depth buffer's resolution.
    glm::mat4 viewProjectionFromEye() const;

    // The ray from the near plane through a screen pixel (bottom-left origin).
    Ray screenPointToRay(glm::vec2 pixel) const;
    // x, y: screen pixels (bottom-left origin); z: metres in front of the camera (negative behind).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The inverse: the world point at screen (x, y) and z metres in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // x, y in 0..1 across the viewport; z as worldToScreenPoint.
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;

  private:
    uint64_t made_ = 0;  // the order cameras were made in, which is their order on one object
};
