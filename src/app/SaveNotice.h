#pragma once
// Tells the player when their progress is not being saved (a read-only or full disk, a save folder
// they may not write, another copy of the game on the same folder, no folder at all): a banner at the
// top of the screen with the store's reason, for kShowSeconds after the run starts, after each scene
// change and whenever the reason changes (a disk that fills up mid-run). The log has the same reason.
// Kept alive across scene loads.
#include <string>

#include "platform/Component.h"

class SaveNotice : public Component {
  public:
    static constexpr float kShowSeconds = 15.0f;  // real seconds

    // The banner's text for a reason, or empty for none.
    static std::string textFor(const std::string& reason);

  protected:
    void update() override;
    void onGUI() override;

  private:
    std::string reason_;
    std::string scene_;
    float shownSince_ = 0.0f;  // unscaled time the banner (re)appeared
};
