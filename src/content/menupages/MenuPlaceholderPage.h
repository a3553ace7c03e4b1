#pragma once
// An empty page named as its page, for a page whose view is not built yet: the controller opens and
// closes it like any other.
#include <string>

class GameObject;
class Transform;

class MenuPlaceholderPage {
  public:
    static GameObject* build(Transform* parent, const std::string& pageName);
};
