/*
 * Registers the class for reflection; its behaviour is in the header.
 */
#include "enemies/vehicle/fireParticleFX.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(fireParticleFX);

}  // namespace quarry
