#pragma once
// Game controllers through SDL's game-controller mapping (any pad SDL knows looks like an Xbox pad).
// Pads are opened when they are plugged in and read once a frame.
#include <array>
#include <cstddef>
#include <vector>

union SDL_Event;
// SDL's own name for its controller type.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
struct _SDL_GameController;

enum class ControllerAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
// In SDL's order.
enum class ControllerButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

class GameControllers {
  public:
    static constexpr float kDeadZone = 0.12f;  // of full stick travel; smaller deflections read 0

    GameControllers() = default;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;
    ~GameControllers();

    // Opens the pads already plugged in (after SDL's game-controller subsystem is up).
    void openAll();
    void handle(const SDL_Event& event);
    // Reads every pad's state for this frame.
    void update();
    void closeAll();

    int count() const { return int(pads_.size()); }
    // Sticks -1..1 with x to the right and y UP; triggers 0..1.
    float axis(int pad, ControllerAxis axis) const;
    bool button(int pad, ControllerButton button) const;
    bool buttonDown(int pad, ControllerButton button) const;

  private:
    struct Pad {
        _SDL_GameController* handle = nullptr;
        int instanceId = -1;
        std::array<float, std::size_t(ControllerAxis::Count)> axes{};
        std::array<bool, std::size_t(ControllerButton::Count)> held{};
        std::array<bool, std::size_t(ControllerButton::Count)> down{};
    };
    void open(int deviceIndex);
    std::vector<Pad> pads_;
};
