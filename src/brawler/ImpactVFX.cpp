/*
 * Checks each frame whether the particle system found at creation is still alive; an object
 * without one is left alone.
 */
#include "brawler/ImpactVFX.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ImpactVFX);

void ImpactVFX::OnCreate() {
    ps_ = Get<ParticleSystem>();
}

void ImpactVFX::OnFrame() {
    if (ps_ && !ps_->IsAlive()) Destroy(object());
}

}  // namespace quarry
