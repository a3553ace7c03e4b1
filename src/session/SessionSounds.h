#pragma once
// The sounds the game session plays and the menu music it pauses. The sound effects component takes
// this over when it exists; until then the base class writes every call to the log, and tests install
// a recorder. Main thread only.
#include <string>

class SessionSounds {
  public:
    // Clip names, as the sound effects component names its clips.
    static constexpr const char* winSound = "winSound";
    static constexpr const char* checkPointSound = "checkPointSound";
    static constexpr const char* buttonClickFail = "buttonClickFail";

    virtual ~SessionSounds() = default;
    virtual void playSound(const std::string& clip);
    virtual void pauseMusic();

    // The installed sounds, or the logging base.
    static SessionSounds& current();
    // Not owned; nullptr puts the logging base back.
    static void install(SessionSounds* sounds);
};
