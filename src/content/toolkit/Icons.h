#pragma once
// Icons drawn in code: radar marks, rank badges, stars, sky symbols, arrows and mission types. Each is a
// square RGBA image of `size` pixels on a transparent ground, drawn the same way every time, and shared
// (std::shared_ptr) so a texture cache can hold one per kind.
#include <memory>

#include "platform/render/Image.h"

class Icons {
  public:
    enum class Direction { Up, Down, Left, Right };

    // Radar marks. The aircraft arrow points up (the heading), the runway lies along the image's height.
    static std::shared_ptr<Image> radarAircraft(int size = 64);
    static std::shared_ptr<Image> radarCheckpoint(int size = 32);
    static std::shared_ptr<Image> radarRunway(int size = 64);
    // A contract's briefcase: orange when the job is open, grey when it is not.
    static std::shared_ptr<Image> radarJob(int size = 48, bool active = true);
    // A house: blue for sale, green once it is the player's own.
    static std::shared_ptr<Image> radarHome(int size = 48, bool owned = false);
    // The radar's round background and its compass rose (north up).
    static std::shared_ptr<Image> radarBackground(int size = 256);
    static std::shared_ptr<Image> radarCompass(int size = 128);
    // The square radar's frame, drawn over its markers: a rim, corner ticks, faint range rings and a
    // north notch, with a clear middle so the markers under it keep their colours.
    static std::shared_ptr<Image> radarFrame(int size = 256);

    // Pilot ranks 0 to 4 (clamped): one to three chevrons, then a star over chevrons, then wings.
    static std::shared_ptr<Image> rankBadge(int rank, int size = 128);
    static std::shared_ptr<Image> star(bool filled, int size = 64);
    // A shield for a passed training lesson; grey when not passed.
    static std::shared_ptr<Image> shield(bool passed, int size = 64);

    static std::shared_ptr<Image> sun(int size = 128);
    static std::shared_ptr<Image> moon(int size = 128);
    static std::shared_ptr<Image> cloud(int size = 128);
    static std::shared_ptr<Image> arrow(Direction direction = Direction::Up, int size = 64);

    // Win-rule icons of missions: placed checkpoints, random checkpoints, landing in a finish zone.
    static std::shared_ptr<Image> missionCheckPoints(int size = 64);
    static std::shared_ptr<Image> missionRandomCheckPoints(int size = 64);
    static std::shared_ptr<Image> missionFinalPosition(int size = 64);
};
