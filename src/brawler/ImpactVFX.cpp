#include "brawler/ImpactVFX.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ImpactVFX);

void ImpactVFX::OnCreate() {
    particles_ = Get<ParticleSystem>();
}

void ImpactVFX::OnFrame() {
    if (particles_ && !particles_->IsAlive()) Destroy(object());
}

}  // namespace quarry
