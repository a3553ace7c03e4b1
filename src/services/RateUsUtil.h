#pragma once
// The store-review prompt, offered after a delivered contract and on the win page. The game-services
// kit decides whether it shows (the desktop kit asks once until answered).
class RateUsUtil {
  public:
    static void showDialog();
};
