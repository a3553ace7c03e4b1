#pragma once
// The pilot bar of the home page: the pilot's rank name and badge, set each time the bar shows.
#include <array>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/render/Image.h"

class MeshRenderer;
class TextMesh;

class PilotBarScript : public Component {
  public:
    // Indexed by PlayerModel::playerRank (0 to 4).
    std::array<std::string, 5> ranks{"Student Pilot", "Private Pilot", "Commercial Pilot", "First Officer",
                                     "Captain"};
    std::array<std::shared_ptr<Image>, 5> rankIcons{};
    TextMesh* currentText = nullptr;
    MeshRenderer* rankObject = nullptr;

  protected:
    void onEnable() override;
};
