#pragma once
// A service of the frame loop that is not a component: physics, renderer, input, audio. The world calls
// these hooks at fixed places of the frame (see src/platform/README.md).
class GameObject;
class World;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // First thing in a frame; the input system reads devices here so a click is seen in its frame.
    virtual void beginFrame(World& world, float unscaledDeltaTime) {}
    // Once per fixed step, after every component's fixedUpdate: step the simulation, then dispatch its
    // trigger and collision callbacks.
    virtual void fixedStep(World& world, float fixedDeltaTime) {}
    // Cameras render in depth order.
    virtual void render(World& world) {}
    // Around the immediate-mode pass, once per frame.
    virtual void beginGUI(World& world) {}
    virtual void endGUI(World& world) {}
    // Last thing in a frame, after destroys (present the picture, take screenshots).
    virtual void endFrame(World& world) {}
    // The scene is about to replace every non-persistent object.
    virtual void sceneUnloading(World& world) {}
};
