#pragma once
// The flight tests' world (real Bullet, fresh singletons) plus the real aircraft templates, an in-memory
// store for the settings and the scene's chase camera ("Main Camera", tagged "MainCamera", with its ear).
#include "../flight/FlightFixture.h"
#include "content/aircraft/AircraftTemplates.h"
#include "flight/ChangeCameras.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"

class CockpitTest : public FlightTest {
  protected:
    CockpitTest() {
        Store::openMemory();
        GameSettings::resetForTests();
        ChangeCameras::resetForTests();
        AudioListener::resetForTests();
        static bool registered = false;
        if (!registered) {
            registerAircraftTemplates();
            registered = true;
        }
    }
    ~CockpitTest() override {
        GameSettings::resetForTests();
        Store::close();
    }

    Camera* makeMainCamera() {
        GameObject* o = GameObject::create("Main Camera");
        o->setTag("MainCamera");
        auto* c = o->addComponent<Camera>();
        c->farClipPlane = 5000.0f;
        o->addComponent<AudioListener>();
        return c;
    }

    // A real aircraft, high in the air, as the loader creates it.
    GameObject* spawn(const std::string& name, const glm::vec3& at = {0.0f, 500.0f, 0.0f}) {
        GameObject* o = Templates::instantiate("Planes/" + name, at, glm::quat(1, 0, 0, 0));
        if (o) o->getComponent<Rigidbody>()->setUseGravity(false);
        if (o) o->getComponent<PlaneScript>()->windSource = std::make_shared<LevelWind>(nullptr);
        return o;
    }

    void frame() { world.frame(1.0f / 45.0f); }
};
