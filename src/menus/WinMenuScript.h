#pragma once
// The win page's content. Each time the page is switched on after a won mission or lesson it settles
// the rewards (WinSettlement, one store transaction) and fills the page: the praise line, the money
// paid, the training shields or the mission stars, the rank badge and the next button (only when a next
// level exists). A new best of stars is revealed one star at a time with the checkpoint sound, waitPeriod
// real seconds apart (the game stands paused); then the page is settled.
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Level;
class MeshRenderer;
class TextMesh;
struct Image;

class WinMenuScript : public Component {
  public:
    GameObject* trainingContainer = nullptr;
    GameObject* missioinContainer = nullptr;
    TextMesh* description = nullptr;
    TextMesh* trainingType = nullptr;
    TextMesh* missionReward = nullptr;
    MeshRenderer* rank = nullptr;
    std::vector<std::shared_ptr<Image>> rankIcons;
    std::vector<GameObject*> trainingShields;
    // The covers over the stars: cover i is shown while star i is not earned.
    std::vector<GameObject*> missionStars;
    float waitPeriod = 0.6f;  // seconds of real time between two stars
    GameObject* nextButton = nullptr;
    int currentStars = 0;
    const Level* levelObject = nullptr;

    bool isTrainingMode() const;
    bool isMissionMode() const;
    // The rewards are written and the star count has ended.
    bool settled() const { return settled_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    Routine waitAndCountStars(float waitPeriod);
    bool settled_ = false;
};
