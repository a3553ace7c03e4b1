// The sun's script in a world: the sun's light, angle, flare and the sky follow the level's hour; the
// sea's darkness and the wind's sound and name follow the hour and the wind.
#include <gtest/gtest.h>

#include <memory>

#include "flight/PilotPanelScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/DateTime.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyMaterial.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WaterSurface.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Level.h"
#include "progress/Registry.h"
#include "session/GameManager.h"
#include "session/SessionWorldFeed.h"
#include "world/DayTimeModel.h"
#include "world/DayTimeScript.h"
#include "world/SunLightScript.h"

namespace {

class SunLightScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setQuiet(true);
        Store::openMemory();
        GameSettings::resetForTests();
        GameManager::resetForTests();
        SessionWorldFeed::install();
        DayTimeModel::resetForTests();
        Registry::resetForTests();
        PilotPanelScript::resetForTests();
        GameManager::instance().gameMode = GameManager::GameMode::Mission;
        GameManager::instance().currentLevel = &level;
        for (int i = 0; i < 8; ++i) {
            skies.push_back(std::make_shared<SkyMaterial>());
            skies.back()->name = "sky " + std::to_string(i);
        }
        world->beginBuild();  // as the scene does: the fields are set before the creation step
        GameObject* o = GameObject::create("Sun");
        light = o->addComponent<Light>();
        light->intensity = 1.2f;
        light->flare = LensFlare::makeDefault();
        flare = light->flare;
        o->addComponent<AudioSource>();
        script = o->addComponent<SunLightScript>();
        script->sun = light;
        script->skyBoxeMaterials = skies;
        world->endBuild();
    }
    void TearDown() override {
        WorldFeed::install(nullptr);
        world.reset();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
        GameManager::resetForTests();
        DayTimeModel::resetForTests();
        Registry::resetForTests();
        PilotPanelScript::resetForTests();
        Store::close();
    }
    // The script's scheduled calls at a level hour (they run at once, then on their intervals).
    void showHour(int hour) {
        level.dayHour = hour;
        script->updateSun();
        script->updateCameraColorForWater();
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    Level level{0, "Test level", Level::GameType::CheckPoints};
    std::vector<std::shared_ptr<SkyMaterial>> skies;
    Light* light = nullptr;
    std::shared_ptr<LensFlare> flare;
    SunLightScript* script = nullptr;
};

TEST_F(SunLightScriptTest, NoonIsBrightAndMidnightDark) {
    level.dayHour = 12;
    world->frame(1.0f / 45.0f);  // the first run of every schedule
    EXPECT_FLOAT_EQ(script->sumMaxIntensity, 1.2f);
    EXPECT_FLOAT_EQ(light->intensity, 1.2f);
    EXPECT_NEAR(script->transform()->eulerAngles().x, 40.0f, 1e-3f);
    EXPECT_EQ(RenderSettings::skybox, skies[4]);
    EXPECT_FLOAT_EQ(Registry::getFloat("waterDarkness"), 0.0f);
    EXPECT_FLOAT_EQ(WaterSurface::darkness(), 0.0f);  // the sea reads what the script publishes
    EXPECT_EQ(light->flare, flare);

    showHour(0);
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);
    EXPECT_NEAR(script->transform()->eulerAngles().x, 20.0f, 1e-3f);
    EXPECT_EQ(RenderSettings::skybox, skies[0]);
    EXPECT_FLOAT_EQ(Registry::getFloat("waterDarkness"), 1.0f);
    EXPECT_EQ(light->flare, nullptr);
}

// The flare shows from 06:28:48 to 17:31:12 (the sun at 0.27 of a day from midnight).
TEST_F(SunLightScriptTest, TheFlareShowsOnlyWhileTheSunStandsHigh) {
    for (const auto& [hour, shown] :
         std::vector<std::pair<int, bool>>{{6, false}, {7, true}, {17, true}, {18, false}}) {
        showHour(hour);
        EXPECT_EQ(light->flare != nullptr, shown) << hour;
    }
}

TEST_F(SunLightScriptTest, SkyOfTheHourAmongTheMaterials) {
    EXPECT_EQ(SunLightScript::skyIndex(0.99f, 8), 7u);
    EXPECT_EQ(SunLightScript::skyIndex(0.0f, 8), 0u);
    EXPECT_EQ(SunLightScript::skyIndex(1.0f, 8), 7u);  // kept in range
    for (int hour = 0; hour < 24; ++hour) {
        showHour(hour);
        EXPECT_EQ(RenderSettings::skybox, skies[size_t(hour / 3)]) << hour;
    }
}

// Under a quarter the sound only eases in; from 25 percent it is heard at once.
TEST_F(SunLightScriptTest, WindSoundAndName) {
    EXPECT_NEAR(SunLightScript::windVolumeStep(0.0f, 24.0f), 0.0084f, 1e-6f);
    float v = 0.0f;
    for (int i = 0; i < 200; ++i) v = SunLightScript::windVolumeStep(v, 24.0f);
    EXPECT_NEAR(v, 0.084f, 1e-4f);
    EXPECT_NEAR(SunLightScript::windVolumeStep(0.0f, 30.0f), 0.5f + (0.12f - 0.5f) * 0.1f, 1e-6f);

    level.windPercent = 60;
    world->frame(1.0f / 45.0f);
    EXPECT_EQ(PilotPanelScript::weatherText, "storm");
    EXPECT_NEAR(script->windAudioSource->volume(), 0.8f + (0.3f - 0.8f) * 0.1f, 1e-5f);
}

// A free flight's strength drawn negative blows as hard as its positive twin, and is heard as loud.
TEST_F(SunLightScriptTest, NegativeFreeFlightWindIsHeardAsLoud) {
    for (float percent : {24.0f, 30.0f, 60.0f})
        EXPECT_FLOAT_EQ(SunLightScript::windVolumeStep(0.1f, -percent),
                        SunLightScript::windVolumeStep(0.1f, percent));
    GameManager::instance().gameMode = GameManager::GameMode::Free;
    DayTimeModel& model = DayTimeModel::instance();
    model.getWindVector(nullptr);  // the clock's hour is recorded; the strength is set below
    model.staticWindPercent = -60;
    script->windAudioSource->setVolume(0.0f);
    world->simulate(1.0f);
    EXPECT_NEAR(script->windAudioSource->volume(), 0.8f + (0.3f - 0.8f) * 0.1f, 1e-5f) << "as at +60";
}

TEST_F(SunLightScriptTest, DayTimeTextShowsTheTimeOrTheWeatherLine) {
    level.dayHour = 14;
    level.windPercent = 30;
    GameObject* o = GameObject::create("Clock");
    auto* text = o->addComponent<TextMesh>();
    auto* day = o->addComponent<DayTimeScript>();
    day->timeText = text;
    world->frame(1.0f / 45.0f);
    EXPECT_EQ(text->text, "14:00");
    day->showFullDayInfo = true;
    world->frame(1.0f / 45.0f);
    EXPECT_EQ(text->text, "14:00SUN w(30%) ");
}

// A menu page's text with the clock attached: no level, so free flight's time by the player's time
// mode, from the first frame on and following the device clock.
TEST_F(SunLightScriptTest, AnAttachedTextShowsFreeFlightsClock) {
    GameManager::instance().currentLevel = nullptr;
    GameManager::instance().gameMode = GameManager::GameMode::Free;
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::REAL);
    Clock::set(*DateTime::fromFields(2026, 12, 23, 9, 59, 30));
    GameObject* page = GameObject::create("HomePageTime");
    auto* text = page->addComponent<TextMesh>();
    DayTimeScript* day = DayTimeScript::attachTo(text);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->gameObject(), page);
    EXPECT_EQ(text->text, "09:59");
    Clock::set(*DateTime::fromFields(2026, 12, 23, 10, 0, 0));
    world->frame(1.0f / 45.0f);
    EXPECT_EQ(text->text, "10:00");
    GameSettings::instance().setTimeMode(GameSettings::TimeMode::ALWAYS_NIGHT);
    world->frame(1.0f / 45.0f);
    EXPECT_EQ(text->text, "01:00");
    // The full line: the day type and free flight's wind strength.
    auto* line = GameObject::create("WeatherLine")->addComponent<TextMesh>();
    DayTimeScript::attachTo(line, true);
    EXPECT_EQ(line->text.rfind("01:00MOON w(", 0), 0u) << line->text;
    EXPECT_EQ(DayTimeScript::attachTo(nullptr), nullptr);
    Clock::reset();
}

}  // namespace
