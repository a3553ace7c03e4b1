#include "flight/ActivateTrails.h"

#include "flight/PlaneScript.h"
#include "platform/particles/ParticleEmitter.h"

void ActivateTrails::update() {
    // Every frame, so an emitter that started on its own (or was added later) falls in line at once.
    showing_ = PlaneScript::wingTrails;
    for (const Ref<ParticleEmitter>& ref : emitters) {
        ParticleEmitter* e = ref.get();
        if (!e || e->isEmitting() == showing_) continue;
        if (showing_)
            e->play();
        else
            e->stop();
    }
}
