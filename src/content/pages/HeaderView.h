#pragma once
// The bar across the top of the pause, settings, take-a-job, death and win pages: the back button and
// the pilot's level (missions completed, with a bar of ten lamps) on the left, the money (with a bar
// towards the header's full mark) on the right.
class GameMenuController;
class Transform;

class HeaderView {
  public:
    static constexpr int kLamps = 10;
    static void build(Transform* parent, GameMenuController& controller);
};
