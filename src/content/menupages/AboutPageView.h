#pragma once
// The menu scene's more-apps page "MoreApps". A desktop build has no store to link to, so it is the
// game's About page: its version, the libraries it is built on with their licences, and where the
// saves live (or why they are not saved).
#include <string>

class MainMenuController;
class Transform;

class AboutPageView {
  public:
    static void build(Transform* parent, MainMenuController& controller, const std::string& version);
};
