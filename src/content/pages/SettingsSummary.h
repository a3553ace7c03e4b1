#pragma once
// The settings page's lines, read from the settings each time the page shows (the glide-path cue's
// every frame, as its button steps it).
#include "platform/Component.h"
#include "progress/GameSettings.h"

class TextMesh;

class SettingsSummary : public Component {
  public:
    TextMesh* controls = nullptr;
    TextMesh* speed = nullptr;
    TextMesh* time = nullptr;
    TextMesh* cue = nullptr;  // the glide-path cue's button label

    // The glide-path cue's label for a setting: "IN LESSONS", "ON", "OFF".
    static const char* cueText(GameSettings::GlidePathCue setting);

  protected:
    void onEnable() override;
    // The cue's label follows its button's taps.
    void update() override;
};
