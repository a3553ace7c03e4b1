#pragma once
// The ears of the scene, normally on the active camera. One listener is heard at a time: the most
// recently enabled one that is still enabled (a second enabled listener is logged once). With none,
// the ears sit at the origin looking along +z.
#include "platform/Component.h"

class AudioListener : public Component {
  public:
    static AudioListener* active();
    // Master volume of everything heard, 0..1.
    static float volume();
    static void setVolume(float volume);
    // Tests only: forget every listener and the master volume.
    static void resetForTests();

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};
