#pragma once
// A popup with a title, a text and an OK button ("InfoPopup_OK"). show() switches it on and replaces its
// texts (again while it is shown); OK consumes the click, plays the click sound and switches it off.
#include <string>

#include "platform/Component.h"

class TextMesh;

class InfoPopupScript : public Component {
  public:
    static constexpr const char* kOkButton = "InfoPopup_OK";
    TextMesh* titleText = nullptr;
    TextMesh* infoText = nullptr;

    void show(const std::string& title, const std::string& text);

  protected:
    void update() override;
};
