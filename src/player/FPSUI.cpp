/*
 * Sets a slider to the share of stamina left, so 2 of 5 shows as 0.4.
 */
#include "player/FPSUI.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"

namespace quarry {

REFLECT(FPSUI, CONFIGURED(StaminaBar), OPERATIONS(SetStamina));

void FPSUI::SetStamina(float current, float max) {
    StaminaBar->SetValue(current / max);
}

}  // namespace quarry
