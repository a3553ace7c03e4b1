#pragma once
// The base of a scene's page controller (the menu scene's and the game scene's). T is the concrete
// controller, so each controller class has its own scene-wide singleton, registered when the component
// is created, before any start of its scene. The singleton is a weak handle: it reads as none once its
// scene is gone, and the next scene's controller takes its place.
//
// A scene change takes two steps so the controller can show its loading page first: loadScene() only
// records the name; the controller's next frame sees isLoadingScene, shows the loading page, calls
// lateOpenScene() and acts on no click in that frame. Two requests in one frame: the second name wins,
// and one change happens.
#include <string>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/input/Input.h"

template <typename T>
class MenuController : public Component {
  public:
    // The controller registered for T by the most recently created one still alive, or none.
    static T* instance() { return instance_.get(); }

    // Runs the controller's method of that name once, `invokeTime` game seconds from now (it waits while
    // the game is paused; a call still pending when the scene goes never runs).
    void invokeMethod(const std::string& method, float invokeTime) { invoke(method, invokeTime); }

    bool isLoadingScene = false;
    std::string newScreen;

  protected:
    void awake() override { instance_ = static_cast<T*>(this); }

    void loadScene(const std::string& screen) {
        newScreen = screen;
        isLoadingScene = true;
    }
    // A plain load of `newScreen` in place of every loaded scene, at the end of this frame.
    void lateOpenScene() { World::current().loadScene(newScreen); }

    // The device's back key (Escape on a desktop) went down this frame. Neither controller binds it:
    // the on-screen back and close buttons are the way back.
    void backButtonHandler() {
        if (Input::getKeyDown(KeyCode::Escape)) backButtonPressed();
    }
    virtual void backButtonPressed() { Log::debug("back button pressed"); }

  private:
    static inline Ref<T> instance_;
};
