/*
 * Fades an image's opacity each frame and then switches its object off, which restores the image
 * for next time.
 */
#include "player/BloodController.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace quarry {

REFLECT(BloodController, CONFIGURED(FadeRate), OPERATIONS(ResetFade));

void BloodController::ResetFade() {
    if (const auto image = Get<Image>()) image->color = kWhite;
}

void BloodController::OnFrame() {
    float& opacity = Get<Image>()->color.a;
    opacity = Lerp(opacity, 0, FadeRate * Time::Delta());
    // Easing slows as it nears zero, so this cutoff ends the fade.
    if (opacity <= 0.02f) object().SetActive(false);
}

}  // namespace quarry
