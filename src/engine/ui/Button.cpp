#include "engine/ui/Button.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace quarry {

REFLECT(Control, CONFIGURED(interactable, bounce, pressedTint, lockedTint, clickSound));
REFLECT(Button, BASE(Control), CONFIGURED(onClick));

Color Control::Tint() const {
    if (!interactable) return lockedTint;
    return Pressed() ? pressedTint : kWhite;
}

float Control::Swell() const {
    if (!interactable || pointersOver_ == 0) return 1;
    return Pressed() ? 1 - bounce : 1 + bounce;
}

/// Not from a source of its own, which would fall silent when the click closes its screen.
void Control::PlayClick() const {
    const auto camera = Camera::Main();
    PlayClipAtPoint(clickSound, camera ? camera->transform().Position() : kZero);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    PlayClick();
    onClick.Raise();
}

}  // namespace quarry
