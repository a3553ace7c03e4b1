#pragma once
// The wing-tip trails: while PlaneScript::wingTrails is true (hard turns and pulls, set by the flight
// model) every emitter in the list leaves its trail; when it turns false they stop emitting and the
// trail already drawn fades out on its own.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class ParticleEmitter;

class ActivateTrails : public Component {
  public:
    std::vector<Ref<ParticleEmitter>> emitters;

  protected:
    void update() override;

  private:
    bool showing_ = false;
};
