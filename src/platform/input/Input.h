#pragma once
// Input for game code: this frame's touches, keys, mouse, game controllers, the gyroscope switch and
// the device orientation. Everything is settled at the start of the frame (see InputSystem), so every
// component reads the same values all frame long. Without an input system there is no input: no
// touches, no keys, a level device.
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/DeviceOrientation.h"
#include "platform/input/GameControllers.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

class Input {
  public:
    // Touches (pixels, bottom-left origin; the mouse is touch 0), in the order they began.
    static int touchCount();
    // Touch `index` of this frame (0 <= index < touchCount()); a default touch when out of range.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    // Keys and mouse buttons (KeyCode::Mouse0..2): held, went down this frame, went up this frame.
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static bool getMouseButton(int button) { return getKey(KeyCode(int(KeyCode::Mouse0) + button)); }
    static bool getMouseButtonDown(int button) { return getKeyDown(KeyCode(int(KeyCode::Mouse0) + button)); }
    // Pixels, bottom-left origin.
    static glm::vec2 mousePosition();

    // Game controllers (0 is the first connected): sticks -1..1 (y up), triggers 0..1.
    static int controllerCount();
    static float getAxis(ControllerAxis axis, int controller = 0);
    static bool getButton(ControllerButton button, int controller = 0);
    static bool getButtonDown(ControllerButton button, int controller = 0);

    // The gyroscope switch; switching it on makes the present attitude level.
    static bool gyroEnabled();
    static void setGyroEnabled(bool enabled);
    // Device pitch and roll in degrees from the level attitude (0 while the gyroscope is off).
    static DeviceOrientation::Attitude deviceOrientation();

    // The screen (drawable) in pixels.
    static glm::ivec2 screenSize();
};
