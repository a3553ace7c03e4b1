#pragma once
// The sound content of the two scenes: the scene's SoundEffects with every clip made in code
// (content/sounds), the menu's music object (MusicScript on a looped "music_menu" source, kept across
// scene loads by the script) and the game scene's own pause music (GameMusicScript on a looped
// "music_pause" source, switched on only while the game is paused).
class GameMusicScript;
class GameObject;
class MusicScript;
class SoundEffects;

class SceneSounds {
  public:
    static constexpr const char* kEffectsName = "SoundEffects";
    static constexpr const char* kMusicName = "Music";
    static constexpr const char* kGameMusicName = "GameMusic";

    // A SoundEffects with the game's clips on `object`.
    static SoundEffects* addEffects(GameObject* object);
    // The menu's music object; its loop plays from the start, or from the frame it is made on the sound
    // worker (the menu's first frame does not wait for it).
    static MusicScript* addMenuMusic();
    // The game scene's pause music, its source off until the game pauses (its loop made on the worker).
    static GameMusicScript* addGameMusic();

    // False in a run that mixes no sound at all (headless without a recording): the music objects and
    // their sources are made as ever, but no music is made for them (its synthesis is a good part of
    // a short headless flight) and they stay silent. True by default.
    static void setMusicHeard(bool heard);
};
