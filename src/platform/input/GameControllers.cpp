/*
 * Keeps a list of opened SDL pads and turns their raw state into normalised values. Both openAll
 * and handle add pads through open, a removal event closes and erases the matching one, and update
 * fills the arrays that axis, button and buttonDown read. Those queries show the last update, not
 * the live device. A pad's number is its position in the list, so unplugging one moves the later
 * pads down by one.
 */
#include "platform/input/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

GameControllers::~GameControllers() {
    closeAll();
}

void GameControllers::openAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void GameControllers::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL can announce a pad that openAll has already opened, so the instance ID check keeps one
    // entry and one handle per device.
    for (const Pad& p : pads_)
        if (p.instanceId == id) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    Pad p;
    p.handle = c;
    p.instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    pads_.push_back(p);
    const char* name = SDL_GameControllerName(c);
    Log::info("Input: game controller \"{}\" connected", name ? name : "?");
}

void GameControllers::closeAll() {
    for (Pad& p : pads_)
        if (p.handle) SDL_GameControllerClose(p.handle);
    pads_.clear();
}

void GameControllers::handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // Here `which` is a device index; in the removal event below it is an instance ID.
        open(e.cdevice.which);
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        for (auto it = pads_.begin(); it != pads_.end(); ++it)
            if (it->instanceId == e.cdevice.which) {
                SDL_GameControllerClose(it->handle);
                pads_.erase(it);
                Log::info("Input: game controller disconnected");
                break;
            }
    }
}

void GameControllers::update() {
    for (Pad& p : pads_) {
        for (int a = 0; a < int(ControllerAxis::Count); ++a) {
            // The raw range reaches -32768, which gives slightly less than -1, hence the clamp.
            float v = float(SDL_GameControllerGetAxis(p.handle, SDL_GameControllerAxis(a))) / 32767.0f;
            v = std::clamp(v, -1.0f, 1.0f);
            if (a == int(ControllerAxis::LeftY) || a == int(ControllerAxis::RightY))
                v = -v;  // SDL's y points down
            // Rescaling makes the value start from 0 at the zone's edge: 0.56 becomes (0.56 -
            // 0.12) / 0.88 = 0.5. Triggers skip this.
            if (a < int(ControllerAxis::TriggerLeft))
                v = std::fabs(v) <= kDeadZone
                        ? 0.0f
                        : std::copysign((std::fabs(v) - kDeadZone) / (1 - kDeadZone), v);
            p.axes[size_t(a)] = v;
        }
        for (int b = 0; b < int(ControllerButton::Count); ++b) {
            const bool now = SDL_GameControllerGetButton(p.handle, SDL_GameControllerButton(b)) != 0;
            // Must precede the update of held, which still has the previous state here.
            p.down[size_t(b)] = now && !p.held[size_t(b)];
            p.held[size_t(b)] = now;
        }
    }
}

float GameControllers::axis(int pad, ControllerAxis a) const {
    if (pad < 0 || pad >= count() || a == ControllerAxis::Count) return 0.0f;
    return pads_[size_t(pad)].axes[size_t(a)];
}

bool GameControllers::button(int pad, ControllerButton b) const {
    if (pad < 0 || pad >= count() || b == ControllerButton::Count) return false;
    return pads_[size_t(pad)].held[size_t(b)];
}

bool GameControllers::buttonDown(int pad, ControllerButton b) const {
    if (pad < 0 || pad >= count() || b == ControllerButton::Count) return false;
    return pads_[size_t(pad)].down[size_t(b)];
}
