/*
 * Registers the light's kinds and its four settings for reflection.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(Light::Kind, Sun, Point);
REFLECT(Light, CONFIGURED(kind, color, intensity, range));

}  // namespace quarry
