#pragma once
// The engine's input: the one place where SDL's events are read. At the start of every frame
// (beginFrame) it drains SDL's queue, hands window and application events to their subscribers,
// plays the input script, and settles touches, keys, controllers and the device orientation for the
// frame, so every component sees the same input all frame long. Game code reads it through Input.
//
// Also for the app loop: quitRequested(), hasFocus() (a game in the background runs no frames), and
// pollEvents()/waitEvents() to keep reading events while no frames run.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineSystem.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/input/GameControllers.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyTracker.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchTracker.h"

union SDL_Event;
class ScriptPlayer;

class InputSystem : public EngineSystem {
  public:
    struct Options {
        // Read SDL's events and devices. Off: only scripted and injected input (headless tools).
        bool useSdl = true;
        // Pixels, until a window reports its own size (or setScreenSize is called).
        glm::ivec2 screenSize{1280, 720};
        // Levels the device orientation (desktop; a controller's right stick click does the same).
        KeyCode recentreKey = KeyCode::R;
    };
    using EventCallback = std::function<void(const SDL_Event&)>;
    // Where a named on-screen object is, in pixels (bottom-left origin); nullopt when it is not shown.
    using ObjectLocator = std::function<std::optional<glm::vec2>(const std::string& objectName)>;

    explicit InputSystem(Options options);
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem() override;

    // The current world's input system, or nullptr.
    static InputSystem* current();

    // --- The app loop ---
    bool quitRequested() const { return quitRequested_; }
    // Focused, not minimised and not in the background.
    bool hasFocus() const { return focused_ && !minimised_ && !background_; }
    // Reads SDL's queued events now; beginFrame does this itself.
    void pollEvents();
    // Waits up to `timeoutMs` for an event, then reads the queue (for a loop that runs no frames).
    void waitEvents(int timeoutMs);
    // Window events (resize, focus, minimise, shown/hidden), quit and application lifecycle events.
    int onWindowEvent(EventCallback callback);
    // Every event, before the input system handles it (the immediate-mode UI backend).
    int onEvent(EventCallback callback);
    void removeCallback(int id);

    // --- Scripted input ---
    // False with a message naming the file and the field when the script cannot be used.
    bool loadScript(const std::string& path, std::string& error);
    void setScript(InputScript script);
    // A script was given (it may have run to its end).
    bool hasScript() const;
    // Every scripted event has run to its end.
    bool scriptFinished() const;
    void setObjectLocator(ObjectLocator locator) { locator_ = std::move(locator); }
    std::optional<glm::vec2> locateObject(const std::string& name) const;

    // --- The screen ---
    glm::ivec2 screenSize() const { return screenSize_; }

    // --- Injected input (tests, tools): it takes effect in the next frame, like device input ---
    void injectTouchDown(int id, glm::vec2 position) { touches_.down(id, position); }
    void injectTouchMove(int id, glm::vec2 position) { touches_.move(id, position); }
    void injectTouchUp(int id, glm::vec2 position) { touches_.up(id, position); }
    void injectKeyDown(KeyCode key) { keys_.press(key); }
    void injectKeyUp(KeyCode key) { keys_.release(key); }
    // The lowest touch id from 1 that is free.
    int freeTouchId();

    // --- This frame's input (see Input for game code) ---
    const std::vector<Touch>& touches() const { return touches_.touches(); }
    bool key(KeyCode k) const { return keys_.held(k); }
    bool keyDown(KeyCode k) const { return keys_.down(k); }
    bool keyUp(KeyCode k) const { return keys_.up(k); }
    bool anyKey() const { return keys_.anyHeld(); }
    bool anyKeyDown() const { return keys_.anyDown(); }
    glm::vec2 mousePosition() const { return mousePosition_; }
    const GameControllers& controllers() const { return controllers_; }
    bool gyroEnabled() const { return orientation_.enabled(); }
    void setGyroEnabled(bool enabled);
    DeviceOrientation& orientation() { return orientation_; }
    const DeviceOrientation& orientation() const { return orientation_; }

    // EngineSystem
    void beginFrame(World& world, float unscaledDeltaTime) override;

  private:
    void handle(const SDL_Event& e);
    void setFocusState(bool focused, bool minimised, bool background);
    glm::vec2 toPixels(unsigned windowId, float x, float y, bool normalised) const;
    void openAccelerometer();
    void closeAccelerometer();
    void updateOrientation(float dt);

    Options options_;
    bool sdlUp_ = false;
    bool quitRequested_ = false;
    bool focused_ = true, minimised_ = false, background_ = false;
    glm::ivec2 screenSize_;
    glm::vec2 mousePosition_{0.0f};
    bool mouseTouchDown_ = false;
    TouchTracker touches_;
    KeyTracker keys_;
    GameControllers controllers_;
    DeviceOrientation orientation_;
    void* accelerometer_ = nullptr;                 // SDL_Sensor
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL finger id -> touch id
    struct Callback {
        int id;
        bool windowOnly;
        EventCallback fn;
    };
    std::vector<Callback> callbacks_;
    int nextCallbackId_ = 1;
    std::unique_ptr<ScriptPlayer> script_;
    ObjectLocator locator_;
    double clock_ = 0.0;  // real seconds of every frame so far, this one included
};
