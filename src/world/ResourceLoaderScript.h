#pragma once
// Creates one stored template "Other/<resourceName>" 0.2 s after the scene starts, at the template's
// own pose and not parented, and removes it when this component goes.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

class ResourceLoaderScript : public Component {
  public:
    static constexpr float kDelay = 0.2f;  // s of game time

    ResourceLoaderScript();

    std::string resourceName;  // set in the scene
    Ref<GameObject> instantiatedObject;

    void loadResource();

  protected:
    void start() override;
    void onDestroy() override;
};
