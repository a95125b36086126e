/*
 * Turns pointer events into two sets of events, the owner's raised first.
 */
#include "core/UIButton.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(UIButton, CONFIGURED(onDown, onUp), STATE(m_Status));

void UIButton::OnPointerDown(const PointerEvent&) {
    m_Status = true;
    down.Raise();
    onDown.Raise();
}

void UIButton::OnPointerUp(const PointerEvent&) {
    // A release after the pointer has left raises nothing.
    if (!m_Status) return;
    up.Raise();
    onUp.Raise();
    // Cleared last, so release listeners still find it true.
    m_Status = false;
}

void UIButton::OnPointerExit(const PointerEvent&) {
    m_Status = false;
    exit.Raise();
}

}  // namespace quarry
