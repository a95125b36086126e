#include "engine/ui/Button.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Control, CONFIGURED(interactable, bounce, pressedTint, lockedTint));
REFLECT(Button, BASE(Control), CONFIGURED(onClick));

Color Control::Tint() const {
    if (!interactable) return lockedTint;
    return Pressed() ? pressedTint : kWhite;
}

float Control::Swell() const {
    if (!interactable || pointersOver_ == 0) return 1;
    return Pressed() ? 1 - bounce : 1 + bounce;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}

}  // namespace quarry
