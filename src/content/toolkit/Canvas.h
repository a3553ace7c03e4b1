#pragma once
// Anti-aliased drawing into an Image for textures and icons made in code. Shapes are described by
// signed distances in pixels (negative inside), so edges get one pixel of soft coverage at any size.
// Coordinates are pixels with (0, 0) at the top-left corner and y growing down; a pixel's centre is at
// (x + 0.5, y + 0.5). Colours are RGBA 0..1, blended over what is there ("over" compositing).
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

class Canvas {
  public:
    using Distance = std::function<float(glm::vec2 p)>;  // signed distance in pixels

    // A picture whose pixels the renderer freed after uploading it is drawn on afresh, from clear.
    explicit Canvas(Image& image);
    Image& image() { return image_; }

    void clear(const glm::vec4& color);
    // Blends `color` over pixel (x, y) with the given coverage 0..1.
    void blend(int x, int y, const glm::vec4& color, float coverage = 1.0f);
    // Fills where `distance` < 0 inside the box [min, max] (pixels).
    void fill(const Distance& distance, const glm::vec4& color, glm::vec2 min, glm::vec2 max);
    // The same with a colour that varies over the shape.
    void fill(const Distance& distance, const std::function<glm::vec4(glm::vec2 p)>& color, glm::vec2 min,
              glm::vec2 max);

    void fillCircle(glm::vec2 centre, float radius, const glm::vec4& color);
    void strokeCircle(glm::vec2 centre, float radius, float width, const glm::vec4& color);
    void fillRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color, float cornerRadius = 0.0f);
    void strokeRect(glm::vec2 min, glm::vec2 max, float width, const glm::vec4& color,
                    float cornerRadius = 0.0f);
    void line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& color);
    // A simple polygon in either winding.
    void fillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color);
    void strokePolygon(const std::vector<glm::vec2>& points, float width, const glm::vec4& color);
    // A radial ramp: `inner` at the centre to `outer` at `radius`, shaped by `falloff` (1 linear,
    // larger keeps the middle bright longer).
    void radialGradient(glm::vec2 centre, float radius, const glm::vec4& inner, const glm::vec4& outer,
                        float falloff = 1.0f);

    // Distances of common shapes, for combining (min = union, max = intersection, max(a, -b) = a - b).
    static float circle(glm::vec2 p, glm::vec2 centre, float radius);
    static float box(glm::vec2 p, glm::vec2 min, glm::vec2 max, float cornerRadius = 0.0f);
    static float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
    static float polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
    // The points of a star with `points` tips, the first pointing up (towards -y).
    static std::vector<glm::vec2> starPoints(glm::vec2 centre, float outerRadius, float innerRadius,
                                             int points = 5);

  private:
    Image& image_;
};
