#pragma once
// One row of the take-a-job page: a contract's title, its pay at the selected aircraft's multiplier and
// a start button named after the contract (title + destination), so every row's button has its own
// name. An empty row is hidden and its button named "-", which starts nothing.
#include "platform/Component.h"
#include "session/Job.h"

class GameObject;
class TextMesh;

class JobMenuItem : public Component {
  public:
    static constexpr const char* kEmptyName = "-";
    TextMesh* title = nullptr;
    TextMesh* price = nullptr;
    GameObject* startButton = nullptr;
    Job job;

    void setupItem(const Job& job);
    void setupItem();

  protected:
    void update() override;
};
