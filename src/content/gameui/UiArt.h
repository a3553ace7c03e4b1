#pragma once
// The flight display's pictures, drawn in code: translucent rounded panels with a light rim, the yoke's
// base and grip, the throttle's track and lever, and the small symbols of the top buttons. Each call
// gives a fresh RGBA image, the same bytes every time; a pixel per 1/512 of the screen height is enough
// for a sharp edge at 1080p.
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Image.h"
#include "platform/render/Mesh.h"

class UiArt {
  public:
    // Pixels per world unit of the UI camera (the screen is one unit high).
    static constexpr float kPixelsPerUnit = 512.0f;

    // The flat card every picture of the display is drawn on: `size` world units, centred, its front
    // facing the UI camera (which looks along +z), uvs over the whole picture.
    static std::shared_ptr<Mesh> quad(glm::vec2 size);

    // A rounded panel `size` world units large: fill, a rim of `rim` colour and a soft top sheen.
    static std::shared_ptr<Image> panel(glm::vec2 size, const glm::vec4& fill, const glm::vec4& rim,
                                        float cornerFraction = 0.22f);
    // The yoke's base: a square well with the travel's corners marked and a cross at the centre.
    static std::shared_ptr<Image> yokeBase(float size);
    // The yoke's grip seen from the pilot: a hub with two horns.
    static std::shared_ptr<Image> yokeGrip(glm::vec2 size);
    // The throttle's slot with tick marks from idle (bottom) to full (top).
    static std::shared_ptr<Image> throttleTrack(glm::vec2 size, float idleFraction, float fullFraction);
    // The lever's knob: a bright bar with grip lines.
    static std::shared_ptr<Image> throttleLever(glm::vec2 size);
    // Symbols on a square of `size` world units, white on transparent.
    static std::shared_ptr<Image> pauseSymbol(float size);
    static std::shared_ptr<Image> refreshSymbol(float size);
    static std::shared_ptr<Image> cameraSymbol(float size);
    // A wing profile with its flap, for the flaps indicator (the flap part hinges at the right).
    static std::shared_ptr<Image> wingProfile(glm::vec2 size);
    // A chevron pointing left (or right), for the rudder buttons.
    static std::shared_ptr<Image> chevron(float size, bool right);
};
