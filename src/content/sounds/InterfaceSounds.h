#pragma once
// Short sounds of the menus and the cockpit: three button clicks, the refusal buzz, the win jingle,
// the lost-play phrase, the checkpoint chime, the warning tone, the pause sound and the cabin chime.
#include <memory>

class AudioClip;

class InterfaceSounds {
  public:
    static constexpr int kRate = 22050;          // Hz
    static std::shared_ptr<AudioClip> click();   // confirm
    static std::shared_ptr<AudioClip> click2();  // open a page
    static std::shared_ptr<AudioClip> click3();  // tabs, arrows, choices
    static std::shared_ptr<AudioClip> fail();
    static std::shared_ptr<AudioClip> win();
    static std::shared_ptr<AudioClip> death();
    static std::shared_ptr<AudioClip> checkpoint();
    static std::shared_ptr<AudioClip> warning();
    static std::shared_ptr<AudioClip> pause();
    static std::shared_ptr<AudioClip> cabinChime();
};
