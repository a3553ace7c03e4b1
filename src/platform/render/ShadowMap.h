#pragma once
// The sun's shadow map: depth seen from the sun over the part of a camera's view within the shadow
// distance. One map, redrawn for each camera that draws shadows.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

class ShadowMap {
  public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes the map `size` texels square and fits it to the camera's view slice (given by its inverse
    // view-projection restricted to the shadow distance). Returns the light's view-projection for the
    // depth pass; it stays the same while the camera and the sun keep still (snapped to texels).
    glm::mat4 fit(int size, const glm::vec3& sunDirection, const glm::mat4& sliceInverseViewProj);
    // Binds the map as the target and clears it, for the depth pass.
    void begin();
    void end();
    // World to shadow-map texture space (0..1 in x, y and depth).
    const glm::mat4& shadowMatrix() const { return shadowMatrix_; }
    GLuint texture() const { return texture_; }
    float texel() const { return size_ > 0 ? 1.0f / float(size_) : 0.0f; }

  private:
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int size_ = 0;
    glm::mat4 shadowMatrix_{1.0f};
};
