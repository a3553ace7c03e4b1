/*
 * Renders and describes a depth map seen from the sun. For each camera, fit() sizes the map,
 * encloses the view slice in a sphere and derives both the matrix for drawing casters and the one
 * for sampling the result. The depth pass is then drawn between begin() and end(). fit() has to
 * come first, because it attaches the texture to the framebuffer and sets the size that begin()
 * uses for its viewport.
 */
#include "platform/render/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    glGenFramebuffers(1, &framebuffer_);
    // A 1x1 map until the first shadow pass, so the sampler always has a depth texture.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes the texture usable through a sampler2DShadow: a lookup returns the result of comparing
    // the reference depth with the stored one, 1 where the reference is not farther. With linear
    // filtering the results of neighbouring texels may be blended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

glm::mat4 ShadowMap::fit(int size, const glm::vec3& sunDirection, const glm::mat4& sliceInverse) {
    // Storage is replaced only when the size changes. size_ starts at 0, so the first real size
    // always gets here and attaches the texture.
    if (size != size_) {
        size_ = size;
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // The framebuffer has depth but no colour attachment, so colour drawing and reading are
        // switched off. This is state of the framebuffer object and lasts beyond this call.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    // A sphere around the view slice keeps the map's size steady while the camera turns.
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs of a clip-space corner: i = 5 gives (1, -1, 1). Dividing by
        // w below undoes the perspective.
        glm::vec4 p =
            sliceInverse * glm::vec4(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        corners[i] = glm::vec3(p) / p.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const auto& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Rounding up, say 41.3 to 42, hides small rounding differences between frames that would
    // otherwise change the map's scale.
    radius = std::ceil(radius);
    const glm::vec3 dir = glm::normalize(sunDirection);
    // lookAt needs an up vector that is not parallel to the view direction, so a sun within about
    // 8 degrees of vertical uses the x axis.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // Casters up to this far behind the slice (towards the sun) still throw their shadow into it.
    const float reach = 400.0f;
    glm::mat4 view = glm::lookAt(centre - dir * (radius + reach), centre, up);
    // Snap to whole texels so shadow edges do not crawl as the camera moves.
    const float texelWorld = 2.0f * radius / float(size);
    glm::vec4 origin = view * glm::vec4(centre, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texelWorld) * texelWorld;
    view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * view;
    // With radius 50 the eye is 450 from the centre, so the sphere spans depths 400 to 500 and the
    // far plane at 500 just encloses it. The first 400 hold the casters towards the sun.
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + reach);
    const glm::mat4 lightViewProj = projection * view;
    // Scales first, then shifts: clip -1 becomes 0 and clip 1 becomes 1, on all three axes.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    shadowMatrix_ = toTexture * lightViewProj;
    return lightViewProj;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // A scissor rectangle would limit the clear, and a disabled depth mask would prevent it. end()
    // does not restore these or the viewport, so the next pass sets its own.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the sun so that surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 4.0f);
}

void ShadowMap::end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
