#pragma once
// A scripted input file (--input FILE): timed touches, keys, tilts and gyroscope switches, for tests and
// tools. The format is described with an example in src/platform/input/README.md.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

class InputScript {
  public:
    // Where a touch lands: a named on-screen object, a pixel point (bottom-left origin) or a fraction
    // of the screen (0..1 from the bottom-left corner).
    struct Point {
        std::string object;
        glm::vec2 value{0.0f};
        bool fraction = false;
    };

    struct Action {
        enum class Kind { Touch, Key, Tilt, Gyro, Recentre };
        Kind kind = Kind::Touch;
        int index = 0;      // position in the file's "events", for messages
        double at = -1.0;   // seconds of real time since the first frame, or
        int frame = -1;     // the frame number (the first frame is 1)
        double hold = 0.0;  // seconds a touch or key stays down (0: lifted the next frame)
        int touchId = -1;   // -1: the lowest free id from 1
        Point from;
        std::optional<Point> to;  // a touch slides here over its hold
        KeyCode key = KeyCode::None;
        float roll = 0.0f, pitch = 0.0f;  // degrees
        double over = 0.0;                // seconds a tilt takes to reach its attitude
        bool gyroOn = false;
    };

    // Nullopt with a message naming the file and the field on error.
    static std::optional<InputScript> load(const std::string& path, std::string& error);
    static std::optional<InputScript> parse(const std::string& text, const std::string& sourceName,
                                            std::string& error);

    // In file order.
    const std::vector<Action>& actions() const { return actions_; }

  private:
    std::vector<Action> actions_;
};
