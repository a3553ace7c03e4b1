#include "app/AppSystems.h"

#include <stdexcept>

#include "content/pages/SceneSounds.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/CostMeter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLocator.h"
#include "platform/render/WaterSurface.h"
#include "progress/Keys.h"
#include "progress/Registry.h"
#include "session/FlightEventListener.h"

bool AppSystems::install(World& world, const AppOptions& o, int& exitCode) {
    // The renderer opens first: the video driver (offscreen or not) is chosen when SDL's video starts.
    std::unique_ptr<Renderer> window;
    if (!o.headless || !o.screenshot.empty()) {
        Renderer::Options ro;
        ro.width = o.width;
        ro.height = o.height;
        ro.offscreen = o.headless;
        ro.vsync = !o.fps;  // an asked-for rate paces the loop itself
        ro.loadingPicture = !o.headless;
        try {
            window = std::make_unique<Renderer>(ro);
            // The run's only renderer: what it uploaded need not stay on the CPU too.
            window->setFreeUploadedCopies(true);
        } catch (const std::exception& e) {
            Log::error("{}", e.what());
            exitCode = 1;
            return false;
        }
    }
    Screen::setSize(window ? window->context().width() : o.width,
                    window ? window->context().height() : o.height);
    // Without a renderer no frame of the run is ever drawn.
    Screen::setSeen(window != nullptr);

    InputSystem::Options io;
    io.useSdl = !o.headless;  // a headless run is deterministic: only its script gives input
    io.screenSize = {Screen::width(), Screen::height()};
    input = world.addSystem(std::make_unique<InputSystem>(io));
    if (!o.inputScript.empty()) {
        std::string error;
        if (!input->loadScript(o.inputScript, error)) {
            Log::error("{}", error);
            exitCode = 2;
            return false;
        }
    }
    input->setObjectLocator([](const std::string& name) { return ScreenLocator::locate(name); });

    // The developer overlay shows what Bullet's steps and their contact callbacks cost.
    physicsCost = CostMeter::open(world, "physics");
    physics = world.addSystem(std::make_unique<PhysicsWorld>());
    physicsCost->close(world);
    // The session hears what happened to the aircraft right after each physics step.
    world.addSystem(std::make_unique<FlightEventListener>());
    if (window) renderer = world.addSystem(std::move(window));

    AudioSystem::Options ao;
    if (!o.recordAudio.empty()) {
        // The recording is the loopback mix of exactly the frames run; nothing reaches a speaker.
        ao.output = AudioSystem::Output::Loopback;
        ao.recordPath = o.recordAudio;
        if (!o.headless) Log::info("Audio: recording to {}; the speakers stay silent", o.recordAudio);
    } else {
        ao.output = o.headless ? AudioSystem::Output::None : AudioSystem::Output::Device;
    }
    // Without an output no sound is mixed: the music need not be made.
    SceneSounds::setMusicHeard(ao.output != AudioSystem::Output::None);
    audio = world.addSystem(std::make_unique<AudioSystem>(ao));
    if (!o.recordAudio.empty() && !audio->recording()) {
        Log::error("cannot record the sound to {}", o.recordAudio);
        exitCode = 1;
        return false;
    }

    // Window events reach the renderer (resizes, fullscreen, F3) and the audio (focus) through the
    // one reader of SDL's queue.
    if (renderer) {
        Renderer* r = renderer;
        input->onEvent([r](const SDL_Event& e) { r->handleEvent(e); });
    }
    InputSystem* in = input;
    AudioSystem* au = audio;
    input->onWindowEvent([in, au](const SDL_Event&) { au->setFocus(in->hasFocus()); });

    WaterSurface::setDarknessSource([] { return Registry::getFloat(Keys::kWaterDarkness); });
    return true;
}
