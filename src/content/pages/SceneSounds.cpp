#include "content/pages/SceneSounds.h"

#include "content/sounds/Sounds.h"
#include "menus/GameMusicScript.h"
#include "menus/MusicScript.h"
#include "menus/SoundEffects.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/audio/AudioSource.h"

SoundEffects* SceneSounds::addEffects(GameObject* object) {
    auto* source = object->getComponent<AudioSource>();
    if (!source) source = object->addComponent<AudioSource>();
    source->setSpatial(false);
    auto* effects = object->addComponent<SoundEffects>();
    effects->checkPointSound = Sounds::get("checkpoint");
    effects->deathSound = Sounds::get("death");
    effects->winSound = Sounds::get("win");
    effects->pauseSound = Sounds::get("pause");
    effects->buttonClick = Sounds::get("click");
    effects->buttonClick2 = Sounds::get("click2");
    effects->buttonClick3 = Sounds::get("click3");
    effects->buttonClickFail = Sounds::get("click_fail");
    effects->planeLoopSoundEffects = {Sounds::get("flight_chime"), Sounds::get("flight_gust")};
    return effects;
}

MusicScript* SceneSounds::addMenuMusic() {
    GameObject* o = GameObject::create(kMusicName);
    auto* source = o->addComponent<AudioSource>();
    source->setGroup(AudioSource::Group::Music);
    source->setClip(Sounds::get("music_menu"));
    source->setLoop(true);
    source->setVolume(0.8f);
    source->setPlayOnAwake(true);
    return o->addComponent<MusicScript>();
}

GameMusicScript* SceneSounds::addGameMusic() {
    GameObject* o = GameObject::create(kGameMusicName);
    auto* source = o->addComponent<AudioSource>();
    source->setGroup(AudioSource::Group::Music);
    source->setClip(Sounds::get("music_pause"));
    source->setLoop(true);
    source->setVolume(0.7f);
    source->setPlayOnAwake(true);
    // Off until the first pause; the script's switch turns it on and off from there.
    source->setEnabled(false);
    return o->addComponent<GameMusicScript>();
}

void SceneSounds::addToMenuScene(const std::string& sceneName) {
    const Scenes::Builder* existing = Scenes::builder(sceneName);
    Scenes::Builder before = existing ? *existing : Scenes::Builder([] {});
    Scenes::define(sceneName, [before] {
        before();
        addEffects(GameObject::create(kEffectsName));
        addMenuMusic();
    });
}
