/*
 * Turns SDL events and scripted actions into the touches, keys, controller state and device tilt
 * of one frame. handle() sorts each SDL event into trackers that queue changes, and beginFrame()
 * advances those trackers once the queue is drained and the script has added its own input.
 * Coordinates pass through toPixels(), so mouse and fingers share one pixel space with its origin
 * at the bottom left. Focus, minimise and background flags are combined in setFocusState(), which
 * drops held input when the game goes away. The SDL paths depend on sdlUp_; without it, scripted
 * and injected input still flow through the same trackers.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/ScriptPlayer.h"

namespace {

// Picks the events that onWindowEvent() subscribers receive; onEvent() subscribers get these and
// the rest.
bool isWindowEvent(Uint32 type) {
    switch (type) {
        case SDL_WINDOWEVENT:
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
        case SDL_APP_LOWMEMORY:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
        case SDL_DISPLAYEVENT:
            return true;
        default:
            return false;
    }
}

KeyCode mouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

// SDL can report a display's orientation only with video running, so without it the answer is
// Natural. Upright portrait and an unknown orientation also end up as Natural, through the default
// case.
DeviceOrientation::DisplayRotation displayRotation() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return DeviceOrientation::DisplayRotation::Natural;
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE:
            return DeviceOrientation::DisplayRotation::Landscape;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return DeviceOrientation::DisplayRotation::LandscapeFlipped;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return DeviceOrientation::DisplayRotation::PortraitFlipped;
        default:
            return DeviceOrientation::DisplayRotation::Natural;
    }
}

}  // namespace

InputSystem::InputSystem() : InputSystem(Options{}) {}

InputSystem::InputSystem(Options options) : options_(options), screenSize_(options.screenSize) {
    if (!options_.useSdl) return;
    // Fingers arrive as touches; SDL must not also turn them into mouse clicks (or the reverse).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // The event subsystem is the one requirement: if it fails, sdlUp_ stays false and polling,
    // waiting and the accelerometer are all skipped. Missing controller or sensor support further
    // down is just logged.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::warn("Input: SDL events are unavailable ({}); only scripted input works", SDL_GetError());
        return;
    }
    sdlUp_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        controllers_.openAll();
    else
        Log::info("Input: no game controller support ({})", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) Log::info("Input: no sensor support ({})", SDL_GetError());
}

InputSystem::~InputSystem() {
    // Open devices are closed before their subsystems shut down, because SDL handles do not
    // outlive the subsystem that made them. The subsystems then go in the reverse of the order
    // they were started.
    closeAccelerometer();
    controllers_.closeAll();
    if (sdlUp_) {
        if (SDL_WasInit(SDL_INIT_SENSOR)) SDL_QuitSubSystem(SDL_INIT_SENSOR);
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

InputSystem* InputSystem::current() {
    World* w = World::currentOrNull();
    return w ? w->system<InputSystem>() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Events

int InputSystem::onWindowEvent(EventCallback callback) {
    // The entry is stored under the id that the next line returns and then steps past, so ids
    // start at 1 and are not reused after removeCallback().
    callbacks_.push_back({nextCallbackId_, true, std::move(callback)});
    return nextCallbackId_++;
}

int InputSystem::onEvent(EventCallback callback) {
    callbacks_.push_back({nextCallbackId_, false, std::move(callback)});
    return nextCallbackId_++;
}

void InputSystem::removeCallback(int id) {
    // An id that is not subscribed, or was already removed, matches nothing and leaves the list
    // unchanged.
    callbacks_.erase(
        std::remove_if(callbacks_.begin(), callbacks_.end(), [&](const Callback& c) { return c.id == id; }),
        callbacks_.end());
}

void InputSystem::pollEvents() {
    if (!sdlUp_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void InputSystem::waitEvents(int timeoutMs) {
    if (!sdlUp_) return;
    SDL_Event e;
    // SDL_WaitEventTimeout takes the event off the queue, so it has to be handled here or it would
    // be lost. pollEvents() then drains whatever arrived along with it.
    if (SDL_WaitEventTimeout(&e, timeoutMs)) handle(e);
    pollEvents();
}

void InputSystem::handle(const SDL_Event& e) {
    // Subscribers may add or remove subscriptions: iterate over a copy.
    const bool window = isWindowEvent(e.type);
    // With the copy, a callback removed during this loop still gets the current event, and one
    // added during it first hears the next. Subscribers run before the switch below, so they see
    // focus, size and key state as they were before the event.
    for (const Callback& c : std::vector<Callback>(callbacks_))
        if (!c.windowOnly || window) c.fn(e);

    switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The three flags change independently: each case sets its own and passes the
                    // other two through. A window that was minimised and then gains focus still
                    // counts as away until it is restored or shown.
                    setFocusState(false, minimised_, background_);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setFocusState(true, minimised_, background_);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setFocusState(focused_, true, background_);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    setFocusState(focused_, false, background_);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (SDL_Window* w = SDL_GetWindowFromID(e.window.windowID)) {
                        int pw = 0, ph = 0;
                        SDL_GetWindowSizeInPixels(w, &pw, &ph);
                        // An empty size is ignored, so the last usable one stays in place for
                        // coordinate conversion.
                        if (pw > 0 && ph > 0) screenSize_ = {pw, ph};
                    }
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quitRequested_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        // The "will" and "did" events set the same flag. The second is harmless, since
        // setFocusState() clears input only at the moment focus is lost.
        case SDL_APP_DIDENTERBACKGROUND:
            setFocusState(focused_, minimised_, true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            setFocusState(focused_, minimised_, false);
            break;
        case SDL_APP_TERMINATING:
            quitRequested_ = true;
            break;

        case SDL_KEYDOWN:
            // SDL keeps sending key-down while a key is held; the repeats are dropped so that one
            // physical press counts as one press.
            if (!e.key.repeat) keys_.press(KeyCodes::fromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            keys_.release(KeyCodes::fromSdl(e.key.keysym.sym));
            break;

        // The mouse is touch 0 while its left button is down. Mouse events SDL made from fingers are
        // dropped: the fingers come as touches of their own.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // The position follows the pointer even with no button down; touch 0 moves only during
            // a left-button drag.
            mousePosition_ = toPixels(e.motion.windowID, float(e.motion.x), float(e.motion.y), false);
            if (mouseTouchDown_) touches_.move(0, mousePosition_);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            mousePosition_ = toPixels(e.button.windowID, float(e.button.x), float(e.button.y), false);
            keys_.press(mouseKey(e.button.button));
            // Touch id 0 belongs to the mouse, while fingers take free ids from 1, so the two
            // cannot collide. The flag keeps a second left press from starting touch 0 again while
            // it is down.
            if (e.button.button == SDL_BUTTON_LEFT && !mouseTouchDown_) {
                mouseTouchDown_ = true;
                touches_.down(0, mousePosition_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            mousePosition_ = toPixels(e.button.windowID, float(e.button.x), float(e.button.y), false);
            keys_.release(mouseKey(e.button.button));
            // Losing focus cancels touch 0 and clears the flag, so a button released afterwards
            // does not lift a touch that is already gone.
            if (e.button.button == SDL_BUTTON_LEFT && mouseTouchDown_) {
                mouseTouchDown_ = false;
                touches_.up(0, mousePosition_);
            }
            break;

        case SDL_FINGERDOWN: {
            const int id = freeTouchId();
            // SDL's finger ids are paired with touch ids here, so later motion and up events can
            // find the touch this finger began.
            fingers_.emplace_back(e.tfinger.fingerId, id);
            touches_.down(id, toPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true));
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A finger that is not in the list is ignored, for example one still on the glass
            // after a focus loss cleared it.
            for (auto it = fingers_.begin(); it != fingers_.end(); ++it) {
                if (it->first != e.tfinger.fingerId) continue;
                const glm::vec2 p = toPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true);
                if (e.type == SDL_FINGERMOTION) {
                    touches_.move(it->second, p);
                } else {
                    touches_.up(it->second, p);
                    // The erase invalidates the iterator, so the loop must be left straight after
                    // it, as the break below does.
                    fingers_.erase(it);
                }
                break;
            }
            break;

        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            controllers_.handle(e);
            break;
        default:
            break;
    }
}

// Stores the three flags and compares hasFocus() before and after, so input is dropped once per
// departure: losing focus and then being minimised cancels on the first event only. Nothing is
// restored on return; a key held throughout stays up until a key-down arrives that is not a
// repeat.
void InputSystem::setFocusState(bool focused, bool minimised, bool background) {
    const bool had = hasFocus();
    focused_ = focused;
    minimised_ = minimised;
    background_ = background;
    if (had && !hasFocus()) {
        // Nothing stays pressed while the game is away: fingers are cancelled, keys let go.
        touches_.cancelAll();
        fingers_.clear();
        mouseTouchDown_ = false;
        keys_.releaseAll();
    }
}

glm::vec2 InputSystem::toPixels(unsigned windowId, float x, float y, bool normalised) const {
    // SDL counts from the top-left in window points (or 0..1 for fingers); touches count pixels from
    // the bottom-left.
    glm::vec2 pixels(screenSize_);
    // The scale turns window points into pixels on high-density displays. With an 800x600 window
    // drawn at 1600x1200, the scale is 2 and a mouse at (100, 50) becomes (200, 1200 - 100) =
    // (200, 1100). A finger at (0.25, 0.1) skips the scale and becomes (400, 1080). With no window
    // for the id, screenSize_ and a scale of 1 are used.
    float scale = 1.0f;
    if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GetWindowSizeInPixels(w, &pw, &ph);
        if (pw > 0 && ph > 0) pixels = {float(pw), float(ph)};
        if (ww > 0) scale = float(pw) / float(ww);
    }
    if (normalised) return {x * pixels.x, (1.0f - y) * pixels.y};
    return {x * scale, pixels.y - y * scale};
}

int InputSystem::freeTouchId() {
    // A finger's id is held by its touch from its down event on, so the tracker knows every id in use.
    return touches_.freeId();
}

// ---------------------------------------------------------------------------------------------------
// Scripts

bool InputSystem::loadScript(const std::string& path, std::string& error) {
    auto script = InputScript::load(path, error);
    // On failure a script that is already playing carries on; load() has filled in the error.
    if (!script) return false;
    Log::info("Input: playing the input script {} ({} events)", path, script->actions().size());
    setScript(std::move(*script));
    return true;
}

void InputSystem::setScript(InputScript script) {
    // Replaces any player already running. clock_ is not reset, so event times still count from
    // the system's first frame, and events whose time has already passed start at the next update.
    script_ = std::make_unique<ScriptPlayer>(std::move(script));
}
bool InputSystem::hasScript() const {
    return script_ != nullptr;
}
bool InputSystem::scriptFinished() const {
    // Having no script counts as finished, so a caller waiting for the end is not held up.
    return !script_ || script_->finished();
}

std::optional<glm::vec2> InputSystem::locateObject(const std::string& name) const {
    if (!locator_) return std::nullopt;
    return locator_(name);
}

// ---------------------------------------------------------------------------------------------------
// Orientation

void InputSystem::setGyroEnabled(bool enabled) {
    // Asking for the current state does nothing, so the sensor is not reopened or closed
    // needlessly.
    if (enabled == orientation_.enabled()) return;
    if (enabled)
        openAccelerometer();
    else
        closeAccelerometer();
    orientation_.setEnabled(enabled);
}

// Opens the first accelerometer that works, moving on to the next sensor if one fails to open. If
// none opens, accelerometer_ stays null and updateOrientation() drives the tilt from arrow keys
// and the stick.
void InputSystem::openAccelerometer() {
    if (!sdlUp_ || accelerometer_ || !SDL_WasInit(SDL_INIT_SENSOR)) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        accelerometer_ = SDL_SensorOpen(i);
        if (accelerometer_) {
            orientation_.setHasSensor(true);
            Log::info("Input: tilt from the accelerometer \"{}\"", SDL_SensorGetDeviceName(i));
            return;
        }
    }
}

void InputSystem::closeAccelerometer() {
    if (!accelerometer_) return;
    SDL_SensorClose(static_cast<SDL_Sensor*>(accelerometer_));
    // Clearing the pointer makes a second close a no-op and sends updateOrientation() back to the
    // virtual tilt.
    accelerometer_ = nullptr;
    orientation_.setHasSensor(false);
}

void InputSystem::updateOrientation(float dt) {
    // Recentring is checked before the enabled test, so it works with tilt switched off too. It
    // reads this frame's presses, so the keys and controllers must have been advanced first.
    if (keys_.down(options_.recentreKey) || controllers_.buttonDown(0, ControllerButton::RightStick))
        orientation_.recentre();
    if (!orientation_.enabled()) return;
    if (accelerometer_) {
        float v[3] = {0, 0, 0};
        // A failed read feeds nothing this frame. The return below applies either way, so keys and
        // stick never mix with a real sensor.
        if (SDL_SensorGetData(static_cast<SDL_Sensor*>(accelerometer_), v, 3) == 0)
            orientation_.feedGravity(
                DeviceOrientation::screenFromDevice({v[0], v[1], v[2]}, displayRotation()), dt);
        return;
    }
    // Each held key counts as 1, so Left alone gives 1, Right alone gives -1, and both together
    // cancel to 0.
    const float roll = float(keys_.held(KeyCode::LeftArrow)) - float(keys_.held(KeyCode::RightArrow));
    const float pitch = float(keys_.held(KeyCode::UpArrow)) - float(keys_.held(KeyCode::DownArrow));
    const glm::vec2 stick(controllers_.axis(0, ControllerAxis::LeftX),
                          controllers_.axis(0, ControllerAxis::LeftY));
    orientation_.driveVirtual(roll, pitch, stick, dt);
}

// ---------------------------------------------------------------------------------------------------
// The frame

void InputSystem::beginFrame(World& world, float unscaledDeltaTime) {
    // Time is added before the script runs, so an event due during this frame's step starts now
    // and not a frame later.
    clock_ += unscaledDeltaTime;
    pollEvents();
    if (sdlUp_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        // The game window's drawable is the screen.
        if (SDL_Window* w = SDL_GL_GetCurrentWindow()) {
            int pw = 0, ph = 0;
            SDL_GetWindowSizeInPixels(w, &pw, &ph);
            // SIZE_CHANGED stores the size of whichever window it names; reading the current GL
            // window here makes the game's own size win. It also comes before the script, whose
            // fractional points are multiplied by this size.
            if (pw > 0 && ph > 0) screenSize_ = {pw, ph};
        }
    }
    // The script runs after device events and before the trackers advance, so its touches and keys
    // settle in this same frame. After advanceFrame() they would wait for the next one.
    if (script_) script_->update(*this, clock_, world.time().frameCount);
    touches_.advanceFrame();
    keys_.advanceFrame();
    controllers_.update();
    updateOrientation(unscaledDeltaTime);
}
