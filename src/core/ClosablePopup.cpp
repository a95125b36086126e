/*
 * Registers the popup with reflection and exposes its closing operation.
 */
#include "core/ClosablePopup.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ClosablePopup, OPERATIONS(RemovePopup));

}  // namespace quarry
