#pragma once
// The approach lights beside a runway end's aim point: four lamps in a row across the approach, each
// white when seen from above its own angle and red from below it, so a pilot on the 3-degree path sees
// two white and two red, above it all white and below it all red. One mesh shows all four lamps; the
// script picks, every frame, the look (how many lamps are white) for the main camera's angle over the
// row, and a bigger look the further the camera is, so the row stays a few pixels wide out to 5 km
// (not in a run that draws nothing, Screen::seen).
// The looks are built once and shared by every runway end: the frame's work is a few multiplications
// and a pointer swap, drawn with the runway's other lights in the scene's own pass.
#include <array>
#include <memory>
#include <vector>

#include "platform/Component.h"

struct Mesh;
class MeshRenderer;

class ApproachLightsScript : public Component {
  public:
    // Degrees above which each lamp shows white, from the outermost lamp to the one nearest the runway.
    static constexpr std::array<float, 4> kLampAngles{2.5f, 2.833f, 3.167f, 3.5f};
    static constexpr int kSizes = 5;               // looks of each colour pattern, each twice the last's size
    static constexpr float kPixelAngle = 0.0045f;  // rad a lamp keeps at least at a distance (3 px at 720p)
    static constexpr float kLampSize = 1.2f;       // m across a lamp of the smallest look

    // looks[whites][size]: `whites` lamps white (the outer ones), the lamps `kLampSize * 2^size` large.
    using Looks = std::array<std::array<std::shared_ptr<Mesh>, kSizes>, 5>;
    std::shared_ptr<const Looks> looks;
    MeshRenderer* renderer = nullptr;

    ApproachLightsScript();

    // How many lamps show white to an eye `angle` degrees over the row.
    static int whiteLamps(float angle);
    // The look's size (0 to kSizes-1) for an eye `distance` m away.
    static int sizeFor(float distance);
    // The look shown last (whites, size); -1 before the first frame.
    int whites() const { return whites_; }
    int size() const { return size_; }

  protected:
    void update() override;

  private:
    int whites_ = -1, size_ = -1;
};
