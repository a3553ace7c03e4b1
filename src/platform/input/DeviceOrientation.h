#pragma once
// The device-orientation provider: how far the player has tilted the device from the attitude it had
// when the gyroscope was switched on (or last re-centred), as pitch and roll in degrees.
//
//   roll  > 0: the left edge of the screen is down (tilted anticlockwise, as to bank left)
//   pitch > 0: the top edge of the screen is tipped away from the player (as pushing a stick: nose down)
//
// On a phone the source is the accelerometer's gravity vector, low-pass filtered (time constant
// kFilterSeconds). The reading is turned to screen axes for the display's rotation, and the attitude is
// measured from the reference gravity taken when switched on and on re-centre. Without a sensor a
// virtual device is tilted by keys (kKeyTiltRate while held; it stays where it was left, like a real
// device) and by a controller stick (kStickTilt at full deflection, back to level when let go); a
// script may set its attitude directly. Nothing is reported while switched off.
#include <glm/glm.hpp>

class DeviceOrientation {
  public:
    static constexpr float kFilterSeconds = 0.12f;   // low-pass time constant of the gravity vector (s)
    static constexpr float kKeyTiltRate = 60.0f;     // degrees per second while a tilt key is held
    static constexpr float kMaxVirtualTilt = 80.0f;  // degrees; the virtual device tilts no further
    static constexpr float kStickTilt = 60.0f;       // degrees at full stick
    static constexpr float kStickDeadZone = 0.15f;   // of full stick travel

    struct Attitude {
        float pitch = 0.0f;  // degrees
        float roll = 0.0f;   // degrees
    };

    // SDL's display rotations relative to the device's natural orientation.
    enum class DisplayRotation { Natural, Landscape, LandscapeFlipped, PortraitFlipped };

    // Switching on takes the current attitude as the reference.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // The current attitude becomes level; the virtual device is levelled.
    void recentre();
    Attitude attitude() const;

    // --- Sensor source ---
    // An accelerometer reading in screen axes (x right, y up, z out of the screen), m/s², that
    // covers `dt` seconds. The first reading after switching on (or re-centring) is the reference.
    void feedGravity(const glm::vec3& screenAxes, float dt);
    void setHasSensor(bool has);
    // SDL's accelerometer axes (natural orientation) to screen axes for the display's rotation.
    static glm::vec3 screenFromDevice(const glm::vec3& device, DisplayRotation rotation);
    // Tilt of `gravity` measured from `reference` (both "up" readings in screen axes).
    static Attitude between(const glm::vec3& reference, const glm::vec3& gravity);

    // --- Virtual device ---
    // Keys: rollInput +1 tilts left (anticlockwise), pitchInput +1 tips the top away; the stick
    // (x right, y up, -1..1) adds its own tilt while deflected.
    void driveVirtual(float rollInput, float pitchInput, glm::vec2 stick, float dt);
    // A script's attitude: held until the next call (or a re-centre) and used even with a sensor.
    void setScripted(Attitude attitude);
    bool scripted() const { return scripted_; }

  private:
    bool enabled_ = false;
    bool hasSensor_ = false;
    bool haveReference_ = false;
    bool scripted_ = false;
    glm::vec3 filtered_{0.0f, 9.81f, 0.0f};
    glm::vec3 reference_{0.0f, 9.81f, 0.0f};
    Attitude keys_;   // the virtual device's tilt from keys
    Attitude stick_;  // and from the stick
    Attitude script_;
};
