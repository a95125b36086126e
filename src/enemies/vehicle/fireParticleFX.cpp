#include "enemies/vehicle/fireParticleFX.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(fireParticleFX);

Routine fireParticleFX::disableFX() {
    co_await WaitForSeconds(1);
    object().SetActive(false);
}

}  // namespace quarry
