#pragma once
// The engine systems of one run, made from the command line and added to the world in frame order:
// input first (it reads devices and plays the input script, so a click is seen in its frame), then
// physics with the session's listener to the flight model right after it, the renderer and audio.
//
//   windowed:  SDL input, a window, the sound device (or a loopback recording with --record-audio)
//   headless:  scripted input only; an offscreen renderer only when a picture is asked for
//              (--screenshot); no sound, or a loopback mix recorded with --record-audio
#include <string>

#include "app/AppOptions.h"

class AudioSystem;
class InputSystem;
class PhysicsWorld;
class Renderer;
class World;

class AppSystems {
  public:
    // False with one clear message when something cannot start; `exitCode` is then 2 for bad
    // arguments or data (an unusable input script) and 1 for the machine (no display).
    bool install(World& world, const AppOptions& options, int& exitCode);

    InputSystem* input = nullptr;
    PhysicsWorld* physics = nullptr;
    Renderer* renderer = nullptr;  // none in a headless run without --screenshot
    AudioSystem* audio = nullptr;
};
