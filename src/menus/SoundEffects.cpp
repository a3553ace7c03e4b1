/*
 * Plays one-shot effects through a single registered player, whichever awoke last. Static calls
 * look that player up, turn a field name into a clip where needed, and end at its audio source.
 * For the session it installs an outlet object that forwards to the same static calls and to the
 * menu music. The player owns its outlet while the session is handed a plain pointer, so the
 * outlet has to be withdrawn before it is freed.
 */
#include "menus/SoundEffects.h"

#include "menus/MusicScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"
#include "progress/GameSettings.h"
#include "session/SessionSounds.h"

namespace {
Ref<SoundEffects>& registered() {
    static Ref<SoundEffects> instance;
    return instance;
}
}  // namespace

// The session's sounds while this player is registered: the session names clips by their fields.
class SoundEffects::SessionOutlet : public SessionSounds {
  public:
    // The class name in the call matters: an unqualified playSound(clip) would find this override
    // again and never end.
    void playSound(const std::string& clip) override { SoundEffects::playSound(std::string_view(clip)); }
    void pauseMusic() override { MusicScript::pause(); }
    void resumeMusic() override { MusicScript::resume(); }
};

// Defined here because unique_ptr needs the complete SessionOutlet type to destroy it.
SoundEffects::SoundEffects() = default;

SoundEffects::~SoundEffects() {
    // Withdrawn only while it is still the current outlet; a newer player may have installed its
    // own by now.
    if (outlet_ && &SessionSounds::current() == outlet_.get()) SessionSounds::install(nullptr);
}

SoundEffects* SoundEffects::instance() {
    return registered().get();
}

void SoundEffects::awake() {
    if (SoundEffects* other = instance(); other && other != this)
        Log::error("Multiple instances of SoundEffects!");
    registered() = this;
    audioSource = gameObject()->getComponent<AudioSource>();
    if (!audioSource) audioSource = gameObject()->addComponent<AudioSource>();
    audioSource->setSpatial(false);
    audioSource->setGroup(AudioSource::Group::Effects);
    if (!outlet_) outlet_ = std::make_unique<SessionOutlet>();
    SessionSounds::install(outlet_.get());
    applyVolumeSettings();
}

// When a new scene's player awakes before the old one is destroyed, both tests fail for the old
// one, and the newer registration and outlet stay in place.
void SoundEffects::onDestroy() {
    if (outlet_ && &SessionSounds::current() == outlet_.get()) SessionSounds::install(nullptr);
    if (instance() == this) registered().reset();
}

void SoundEffects::playSound(const std::shared_ptr<AudioClip>& audioClip) {
    playSound(audioClip, 1.0f);
}

void SoundEffects::playSound(const std::shared_ptr<AudioClip>& audioClip, float volumeScale) {
    SoundEffects* player = instance();
    if (!player || !audioClip || !player->audioSource) return;
    player->audioSource->playOneShot(audioClip, volumeScale);
}

void SoundEffects::playSound(std::string_view clipName, float volumeScale) {
    SoundEffects* player = instance();
    if (!player) {
        Log::debug("sound: {} (no sound effects in this scene)", clipName);
        return;
    }
    // A known field whose clip was not set also comes back null, so it logs the same warning as an
    // unknown name.
    auto clip = player->clipNamed(clipName);
    if (!clip) {
        Log::warn("sound: no clip \"{}\"", clipName);
        return;
    }
    playSound(clip, volumeScale);
}

std::shared_ptr<AudioClip> SoundEffects::clipNamed(std::string_view name) const {
    // The table holds the addresses of this player's fields, so only the matching clip is copied.
    // planeLoopSoundEffects is not in it and cannot be played by name.
    const std::pair<std::string_view, const std::shared_ptr<AudioClip>*> fields[] = {
        {"checkPointSound", &checkPointSound},
        {"deathSound", &deathSound},
        {"winSound", &winSound},
        {"pauseSound", &pauseSound},
        {"buttonClick", &buttonClick},
        {"buttonClick2", &buttonClick2},
        {"buttonClick3", &buttonClick3},
        {"buttonClickFail", &buttonClickFail},
    };
    for (const auto& [field, clip] : fields)
        if (field == name) return *clip;
    return nullptr;
}

void SoundEffects::applyVolumeSettings() {
    const GameSettings& settings = GameSettings::instance();
    // Converted to float before dividing: half of kMaxVolume gives 0.5, where integer division
    // would give 0.
    const auto fraction = [](int percent) { return float(percent) / float(GameSettings::kMaxVolume); };
    AudioSource::setGroupVolume(AudioSource::Group::Effects, fraction(settings.getEffectsVolume()));
    AudioSource::setGroupVolume(AudioSource::Group::Music, fraction(settings.getMusicVolume()));
}

void SoundEffects::resetForTests() {
    if (SoundEffects* player = instance())
        if (player->outlet_ && &SessionSounds::current() == player->outlet_.get())
            SessionSounds::install(nullptr);
    registered().reset();
}
