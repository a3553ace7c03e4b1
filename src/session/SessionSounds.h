#pragma once
// The sounds the game session and its pages play and the menu music they pause and resume. The sound effects
// component takes this over when it exists; until then the base class writes every call to the log, and tests
// install a recorder. Main thread only.
#include <string>

class SessionSounds {
  public:
    // Clip names, as the sound effects component names its clips.
    static constexpr const char* winSound = "winSound";
    static constexpr const char* checkPointSound = "checkPointSound";
    static constexpr const char* buttonClickFail = "buttonClickFail";
    static constexpr const char* pauseSound = "pauseSound";
    static constexpr const char* buttonClick = "buttonClick";    // confirming buttons
    static constexpr const char* buttonClick2 = "buttonClick2";  // opening a page
    static constexpr const char* buttonClick3 = "buttonClick3";  // tabs, arrows, closing the pause page

    virtual ~SessionSounds() = default;
    virtual void playSound(const std::string& clip);
    virtual void pauseMusic();
    virtual void resumeMusic();

    // The installed sounds, or the logging base.
    static SessionSounds& current();
    // Not owned; nullptr puts the logging base back.
    static void install(SessionSounds* sounds);
};
