// The scenes' sound: the sound effects player of each scene (the newest takes over; the session's
// sounds reach it by clip name), the menu music that one object plays across scene loads, the game
// scene's own music while the game is paused, a button's own click, and the volume settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/pages/GamePages.h"
#include "content/pages/SceneSounds.h"
#include "flight/InputManager.h"
#include "menus/ClickSound.h"
#include "menus/GameMenuController.h"
#include "menus/GameMusicScript.h"
#include "menus/MusicScript.h"
#include "menus/SoundEffects.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Keys.h"
#include "progress/Levels.h"
#include "progress/TimerUtil.h"
#include "session/GameManager.h"
#include "session/SessionPages.h"
#include "session/SessionSounds.h"

namespace {

constexpr const char* kMenuScene = "Scenes/menu";
constexpr const char* kGameScene = "Scenes/world";

std::shared_ptr<AudioClip> blip(const char* name) {
    return AudioClip::fromFloats(name, std::vector<float>(2205, 0.1f), 1, 22050);
}

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() { Log::setQuiet(true); }

    void SetUp() override {
        Store::openMemory();
        reset();
        Log::clearRecent();
        AudioSystem::Options none;
        none.output = AudioSystem::Output::None;  // silent voices keep their time as if they played
        world.addSystem(std::make_unique<AudioSystem>(none));
        world.setDeterministicLoads(true);  // the music made later is taken at its first frame
        // The menu scene's sounds as its pages bring them.
        Scenes::define(kMenuScene, [] {
            GameObject::create("MenuLandscape");
            SceneSounds::addEffects(GameObject::create(SceneSounds::kEffectsName));
            SceneSounds::addMenuMusic();
        });
        Scenes::define(kGameScene, [] {
            GameObject::create("gameUI");
            GamePages::build();
        });
    }
    void TearDown() override {
        reset();
        Store::close();
    }
    static void reset() {
        SoundEffects::resetForTests();
        MusicScript::resetForTests();
        SessionSounds::install(nullptr);
        SessionPages::install(nullptr);
        AudioSource::resetGroupsForTests();
        GameSettings::resetForTests();
        GameManager::resetForTests();
        Levels::resetForTests();
        InputManager::resetForTests();
        Time::setTimeScale(1.0f);
    }

    void frame() { world.frame(1.0f / 45.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void loadMenu() {
        world.loadScene(kMenuScene);
        frame();
    }
    void loadGame() {
        GameManager::instance().gameMode = GameManager::GameMode::Mission;
        GameManager::instance().currentLevel = Levels::instance().getByIndex(0);
        world.loadScene(kGameScene);
        frame();
    }

    // The music group's sources that exist, and the playing ones.
    std::vector<AudioSource*> musicSources() const {
        std::vector<AudioSource*> out;
        for (GameObject* o : world.objects())
            for (AudioSource* s : o->getComponents<AudioSource>())
                if (s->group() == AudioSource::Group::Music && o->name() == SceneSounds::kMusicName)
                    out.push_back(s);
        return out;
    }

    World world;
};

TEST_F(SoundTest, MenuSceneLoadedAgainKeepsOneMusicSourcePlayingOn) {
    loadMenu();
    ASSERT_EQ(musicSources().size(), 1u);
    AudioSource* music = musicSources()[0];
    MusicScript* script = MusicScript::instance();
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(music->isPlaying());
    frames(45);
    const float before = music->time();
    EXPECT_NEAR(before, 1.0f, 0.1f);

    // Into the game: its controller pauses the music (through the session's sounds); its pages resume it.
    loadGame();
    ASSERT_EQ(musicSources().size(), 1u);
    EXPECT_EQ(MusicScript::instance(), script) << "the same object, kept across the load";
    EXPECT_TRUE(music->isPaused());
    EXPECT_NEAR(music->time(), before, 0.03f) << "paused where it was";
    InputManager::clickedButton = "PauseButton";
    frame();
    InputManager::clickedButton.clear();
    EXPECT_TRUE(music->isPlaying()) << "resumed on the pause page";

    // Back to the menu, twice: the copy each menu scene brings removes itself; nothing restarts.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const float at = music->time();
        loadMenu();
        frame();  // the copy's destroy has taken effect
        ASSERT_EQ(musicSources().size(), 1u);
        EXPECT_EQ(musicSources()[0], music);
        EXPECT_EQ(MusicScript::instance(), script);
        MusicScript::resume();  // as the menu's controller does when it starts
        EXPECT_TRUE(music->isPlaying());
        EXPECT_GT(music->time(), at) << "not restarted";
    }
}

// The menu's music may be made after its scene started: it plays once it is made, or waits paused
// when the game paused it meanwhile.
TEST_F(SoundTest, MusicMadeLaterPlaysOnceMadeUnlessPaused) {
    for (bool pausedMeanwhile : {false, true}) {
        SCOPED_TRACE(pausedMeanwhile);
        MusicScript::resetForTests();
        GameObject* o = GameObject::create("Music");
        auto* source = o->addComponent<AudioSource>();
        source->setLoop(true);
        source->setPlayOnAwake(true);
        auto* music = o->addComponent<MusicScript>();
        std::shared_ptr<AudioClip> made;
        int asked = 0;
        music->lateClip = [&] {
            ++asked;
            return made;
        };
        frames(3);
        EXPECT_EQ(asked, 3) << "asked every frame";
        EXPECT_FALSE(source->isPlaying());
        if (pausedMeanwhile) MusicScript::pause();
        made = blip("music");
        frame();
        EXPECT_EQ(source->clip(), made);
        EXPECT_EQ(source->isPlaying(), !pausedMeanwhile);
        EXPECT_EQ(source->isPaused(), pausedMeanwhile);
        frame();
        EXPECT_EQ(asked, 4) << "not asked once it gave the clip";
        MusicScript::resume();
        EXPECT_TRUE(source->isPlaying());
        GameObject::destroy(o);
        frame();
    }
}

TEST_F(SoundTest, MusicPauseAndResumeWithoutAMusicObjectDoNothing) {
    EXPECT_EQ(MusicScript::instance(), nullptr);
    MusicScript::pause();
    MusicScript::resume();
    loadGame();  // a game started directly (the command line's --mission): no menu music
    EXPECT_TRUE(musicSources().empty());
    frames(3);
}

// Within 29 frames of a pause the game's own music is on, fading in; within 29 frames of the resume
// it is off again.
TEST_F(SoundTest, PauseSwitchesTheGamesOwnMusicWithin29Frames) {
    loadGame();
    GameObject* o = GameObject::find(SceneSounds::kGameMusicName);
    ASSERT_NE(o, nullptr);
    auto* music = o->getComponent<GameMusicScript>();
    AudioSource* source = o->getComponent<AudioSource>();
    frames(40);
    EXPECT_FALSE(source->enabled()) << "silent in flight";

    TimerUtil::pause();
    int framesToOn = 0;
    while (!source->enabled() && framesToOn < 60) {
        frame();
        ++framesToOn;
    }
    EXPECT_LE(framesToOn, 29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), music->fullVolume()) << "fades in";
    frames(90);
    EXPECT_FLOAT_EQ(source->volume(), music->fullVolume());

    TimerUtil::release();
    int framesToOff = 0;
    while (source->enabled() && framesToOff < 60) {
        frame();
        ++framesToOff;
    }
    EXPECT_LE(framesToOff, 29);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, NewestPlayerTakesOverAndPlaysItsClipsByFieldOrByName) {
    // Without any player nothing plays and nothing fails.
    SoundEffects::playSound(blip("x"));
    SoundEffects::playSound("buttonClick");

    auto* first = GameObject::create("Sfx1")->addComponent<SoundEffects>();
    first->buttonClick = blip("click");
    EXPECT_EQ(SoundEffects::instance(), first);
    EXPECT_FALSE(Log::recentContains("Multiple instances of SoundEffects!"));
    auto* second = GameObject::create("Sfx2")->addComponent<SoundEffects>();
    EXPECT_TRUE(Log::recentContains("Multiple instances of SoundEffects!"));
    EXPECT_EQ(SoundEffects::instance(), second) << "the newest takes over";
    for (auto clip : {&SoundEffects::winSound, &SoundEffects::checkPointSound, &SoundEffects::buttonClick,
                      &SoundEffects::buttonClickFail})
        second->*clip = blip("effect");

    // By clip, by field name, and through the session's sounds by the session's names.
    SoundEffects::playSound(second->winSound);
    SoundEffects::playSound(second->checkPointSound, 0.5f);
    SoundEffects::playSound("buttonClick");
    SessionSounds::current().playSound(SessionSounds::buttonClickFail);
    EXPECT_EQ(second->audioSource->playingOneShots(), 4);
    EXPECT_EQ(first->audioSource->playingOneShots(), 0);

    SoundEffects::playSound("kazoo");
    EXPECT_TRUE(Log::recentContains("no clip \"kazoo\""));
    SoundEffects::playSound("deathSound");  // a field without a clip: nothing
    EXPECT_EQ(second->audioSource->playingOneShots(), 4);

    // Its scene gone, the player is gone, and the session's sounds fall back to the log.
    GameObject::destroy(second->gameObject());
    frame();
    EXPECT_EQ(SoundEffects::instance(), nullptr);
    SessionSounds::current().playSound(SessionSounds::winSound);
    EXPECT_TRUE(Log::recentContains("sound: winSound"));
}

// Both scenes' players carry every clip of the table, made in code.
TEST_F(SoundTest, EachScenesPlayerHasEveryClip) {
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene ? kGameScene : kMenuScene);
        scene ? loadGame() : loadMenu();
        SoundEffects* player = SoundEffects::instance();
        ASSERT_NE(player, nullptr);
        for (const char* field : {"checkPointSound", "deathSound", "winSound", "pauseSound", "buttonClick",
                                  "buttonClick2", "buttonClick3", "buttonClickFail"})
            EXPECT_TRUE(player->clipNamed(field)) << field;
        EXPECT_EQ(player->planeLoopSoundEffects.size(), 2u);
        for (const auto& clip : player->planeLoopSoundEffects) EXPECT_TRUE(clip);
    }
}

TEST_F(SoundTest, ClickSoundPlaysItsOwnClickAndLeavesTheClickToThePage) {
    auto* player = GameObject::create("Sfx")->addComponent<SoundEffects>();
    auto* button = GameObject::create("ShopMenu_NextButton")->addComponent<ClickSound>();
    button->sound = blip("arrow");
    frame();
    EXPECT_EQ(player->audioSource->playingOneShots(), 0);
    InputManager::clickedButton = "SomeOtherButton";
    frame();
    EXPECT_EQ(player->audioSource->playingOneShots(), 0);
    InputManager::clickedButton = "ShopMenu_NextButton";
    frame();
    EXPECT_EQ(player->audioSource->playingOneShots(), 1);
    EXPECT_EQ(InputManager::clickedButton, "ShopMenu_NextButton") << "not consumed";
}

// The volumes are stored in percent and set the music and effects groups' volumes; a stored value
// out of range (an edited save) reads clamped.
TEST_F(SoundTest, VolumeSettingsAreStoredAndSetTheGroups) {
    GameSettings& settings = GameSettings::instance();
    EXPECT_EQ(settings.getMusicVolume(), 100);
    EXPECT_EQ(settings.getEffectsVolume(), 100);
    settings.setMusicVolume(30);
    settings.setEffectsVolume(140);
    EXPECT_EQ(Store::getInt(Keys::kMusicVolume), 30);
    EXPECT_EQ(Store::getInt(Keys::kEffectsVolume), 100);
    SoundEffects::applyVolumeSettings();
    EXPECT_FLOAT_EQ(AudioSource::groupVolume(AudioSource::Group::Music), 0.3f);
    EXPECT_FLOAT_EQ(AudioSource::groupVolume(AudioSource::Group::Effects), 1.0f);

    Store::setInt(Keys::kMusicVolume, -5);
    EXPECT_EQ(settings.getMusicVolume(), 0);
    // Each scene's player applies the stored volumes when it is created.
    Store::setInt(Keys::kEffectsVolume, 40);
    loadMenu();
    EXPECT_FLOAT_EQ(AudioSource::groupVolume(AudioSource::Group::Music), 0.0f);
    EXPECT_FLOAT_EQ(AudioSource::groupVolume(AudioSource::Group::Effects), 0.4f);
}

}  // namespace
