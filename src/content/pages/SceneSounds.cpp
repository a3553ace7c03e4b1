#include "content/pages/SceneSounds.h"

#include <functional>
#include <memory>

#include "content/sounds/Sounds.h"
#include "menus/GameMusicScript.h"
#include "menus/MusicScript.h"
#include "menus/SoundEffects.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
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

namespace {
bool gMusicHeard = true;

// The clip once it is made: the first ask starts making it on the sound worker, so the scene's start
// never waits for it. A run that must repeat frame by frame (headless) takes it at the first ask.
std::function<std::shared_ptr<AudioClip>()> madeLater(const char* name) {
    return [name, asked = false]() mutable -> std::shared_ptr<AudioClip> {
        if (World::current().deterministicLoads()) return Sounds::get(name);
        if (!asked) Sounds::prepare({name});
        asked = true;
        return Sounds::ready(name) ? Sounds::get(name) : nullptr;
    };
}
}  // namespace

MusicScript* SceneSounds::addMenuMusic() {
    GameObject* o = GameObject::create(kMusicName);
    auto* source = o->addComponent<AudioSource>();
    source->setGroup(AudioSource::Group::Music);
    source->setLoop(true);
    source->setVolume(0.8f);
    source->setPlayOnAwake(true);
    auto* music = o->addComponent<MusicScript>();
    // (A copy that finds an earlier menu's music playing on removes itself and plays nothing.)
    if (!gMusicHeard) return music;
    if (Sounds::ready("music_menu"))
        source->setClip(Sounds::get("music_menu"));
    else
        music->lateClip = madeLater("music_menu");
    return music;
}

GameMusicScript* SceneSounds::addGameMusic() {
    GameObject* o = GameObject::create(kGameMusicName);
    auto* source = o->addComponent<AudioSource>();
    source->setGroup(AudioSource::Group::Music);
    source->setLoop(true);
    source->setVolume(0.7f);
    source->setPlayOnAwake(true);
    // Off until the first pause; the script's switch turns it on and off from there.
    source->setEnabled(false);
    auto* music = o->addComponent<GameMusicScript>();
    if (!gMusicHeard) return music;
    if (Sounds::ready("music_pause"))
        source->setClip(Sounds::get("music_pause"));
    else
        music->lateClip = madeLater("music_pause");
    return music;
}

void SceneSounds::setMusicHeard(bool heard) {
    gMusicHeard = heard;
}
