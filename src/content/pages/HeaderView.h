#pragma once
// The bar across the top of the pause, settings, take-a-job, death and win pages: the back button and
// the pilot's level (missions completed, with a bar of ten lamps) on the left, the money (with a bar
// towards the header's full mark) on the right.
class GameMenuController;
class GameObject;
class ProgressBarScript;
class TextMesh;
class Transform;

class HeaderView {
  public:
    static constexpr int kLamps = 10;
    static constexpr float kY = 0.445f;  // the bar's centre; the screen's top edge is 0.5
    static constexpr float kHeight = 0.11f;

    // The bar's parts, for the controller of its scene.
    struct Parts {
        GameObject* header = nullptr;  // "Header", built inactive
        GameObject* backButton = nullptr;
        Transform* left = nullptr;  // the group on the screen's left edge (back button, level)
        TextMesh* levelText = nullptr;
        TextMesh* moneyText = nullptr;
        ProgressBarScript* levelProgress = nullptr;
        ProgressBarScript* moneyProgress = nullptr;
    };
    static Parts buildBar(Transform* parent);
    // The game scene's header, wired to its controller.
    static void build(Transform* parent, GameMenuController& controller);
};
