#pragma once
// The settings page's lines, read from the settings each time the page shows.
#include "platform/Component.h"

class TextMesh;

class SettingsSummary : public Component {
  public:
    TextMesh* controls = nullptr;
    TextMesh* speed = nullptr;
    TextMesh* time = nullptr;

  protected:
    void onEnable() override;
};
