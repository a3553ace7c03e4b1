// Every aircraft's engine is heard from the start and follows the throttle: a looped source that plays
// at idle and is louder (and, but for the fighter's afterburner, higher) at full power; quiet while the
// game is paused and silent once the play is over.
#include <string>
#include <vector>

#include "CockpitFixture.h"
#include "flight/ActivateAB.h"
#include "flight/EngineSoundScript.h"
#include "flight/PlayFeed.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "progress/Vehicle.h"
#include "progress/Vehicles.h"

namespace {

// The source that plays the engine: the afterburner's on the fighter, the engine's on every other.
AudioSource* engineSource(GameObject* plane) {
    for (auto* e : plane->getComponentsInChildren<EngineSoundScript>(true)) return e->audioSource;
    for (auto* ab : plane->getComponentsInChildren<ActivateAB>(true)) return ab->thisAudioSource;
    return nullptr;
}

class FinishedPlay : public PlayFeed {
  public:
    bool finished = false;
    bool playFinished() override { return finished; }
};

}  // namespace

TEST_F(CockpitTest, EveryAircraftsEngineIsHeardAndFollowsTheThrottle) {
    makeMainCamera();
    for (const auto& vehicle : Vehicles::instance().all()) {
        SCOPED_TRACE(vehicle->name);
        InputManager::forward = 0.0f;
        GameObject* plane = spawn(vehicle->name);
        ASSERT_NE(plane, nullptr);
        AudioSource* source = engineSource(plane);
        ASSERT_NE(source, nullptr) << "no engine sound";
        for (int i = 0; i < 90; ++i) frame();
        EXPECT_TRUE(source->isPlaying()) << "heard at idle";
        EXPECT_TRUE(source->loop());
        ASSERT_TRUE(source->clip());
        const float idleVolume = source->volume(), idlePitch = source->pitch();
        EXPECT_GT(idleVolume, 0.2f);

        InputManager::forward = 1.0f;
        for (int i = 0; i < 270; ++i) frame();  // six seconds: the slowest turbine has spooled up
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GT(source->volume(), idleVolume + 0.3f);
        if (plane->getComponentsInChildren<EngineSoundScript>(true).empty())
            EXPECT_EQ(source->clip()->name(), "afterburner");
        else
            EXPECT_GT(source->pitch(), idlePitch * 1.3f);
        GameObject::destroy(plane);
        frame();
    }
    InputManager::forward = 0.0f;
}

TEST_F(CockpitTest, EngineSpoolsWithTheThrottleIsQuietWhilePausedAndStopsWithThePlay) {
    makeMainCamera();
    FinishedPlay play;
    PlayFeed::install(&play);
    GameObject* plane = spawn("Cessna 182");
    auto* engine = plane->getComponentsInChildren<EngineSoundScript>(true).front();
    AudioSource* source = engine->audioSource;
    InputManager::forward = 1.0f;
    frame();
    EXPECT_LT(engine->spooled(), 0.2f) << "the engine answers with a lag, not at once";
    for (int i = 0; i < 135; ++i) frame();
    EXPECT_GT(engine->spooled(), 0.95f);
    EXPECT_NEAR(source->volume(), engine->fullVolume, 0.03f);

    Time::setTimeScale(0.0f);
    frame();
    EXPECT_FLOAT_EQ(source->volume(), engine->pausedVolume);
    EXPECT_FLOAT_EQ(source->pitch(), engine->idlePitch);
    Time::setTimeScale(1.0f);

    play.finished = true;
    for (int i = 0; i < 45; ++i) frame();
    EXPECT_LT(source->volume(), 0.001f) << "winds down within a second once the play is over";
    PlayFeed::install(nullptr);
    InputManager::forward = 0.0f;
}
