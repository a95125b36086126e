/*
 * Registers `MouseCapture`, which adds no fields of its own, for reflection.
 */
#include "engine/input/MouseCapture.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(MouseCapture);

}  // namespace quarry
