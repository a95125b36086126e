/*
 * Sets its object active or inactive once, at start, by the touch-controls setting.
 */
#include "player/TouchOnly.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"

namespace quarry {

REFLECT(TouchOnly);

void TouchOnly::OnStart() {
    object().SetActive(Application::TouchControls());
}

}  // namespace quarry
