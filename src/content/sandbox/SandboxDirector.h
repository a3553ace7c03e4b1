#pragma once
// Runs the sandbox: the time of day (keys 1 to 5 pick dawn, morning, noon, evening and night; T lets
// the day run by at an hour every two seconds), the on-screen titles laid out for the screen's aspect,
// waves splashing on the rock, and the sun or moon icon of the immediate-mode pass.
#include <memory>

#include "platform/Component.h"
#include "platform/render/Image.h"

class Camera;
class Light;
class ParticleEmitter;
class TextMesh;
class Transform;

class SandboxDirector : public Component {
  public:
    static constexpr float kStartHour = 17.4f;
    static constexpr float kHoursPerSecond = 0.5f;  // while the day runs
    static constexpr float kSplashEvery = 2.6f;     // seconds between waves on the rock
    static constexpr float kSunHeading = -77.0f;    // where the noon sun stands (degrees)

    Light* sun = nullptr;
    Camera* mainCamera = nullptr;
    Camera* uiCamera = nullptr;
    TextMesh* title = nullptr;
    TextMesh* subtitle = nullptr;
    TextMesh* hint = nullptr;
    Transform* titlePanel = nullptr;
    Transform* hintPanel = nullptr;
    ParticleEmitter* splash = nullptr;
    ParticleEmitter* smoke = nullptr;  // warmed up at the start so its column stands already

    float hour = kStartHour;
    bool dayRunning = false;

    void setHour(float h);

  protected:
    void start() override;
    void update() override;
    void onGUI() override;

  private:
    void layout();

    float splashClock_ = 0.0f;
    float shownHour_ = -1.0f;
    std::shared_ptr<Image> sunIcon_;
    std::shared_ptr<Image> moonIcon_;
};
