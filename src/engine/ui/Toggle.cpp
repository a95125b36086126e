/*
 * Clicks and code switch the state through SetOn, which updates the mark, switches off the group's
 * former choice and raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ToggleGroup, CONFIGURED(allowSwitchOff));
REFLECT(Toggle, BASE(Control), PROPERTY(isOn, IsOn, Configure), CONFIGURED(mark, group, onValueChanged),
        OPERATIONS(SetOn));

void Toggle::OnCreate() {
    Show();
}

void Toggle::Configure(bool on) {
    if (InPlay()) return SetOn(on);
    on_ = on;
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    Show();
    onValueChanged.Raise(on);
}

void Toggle::Show() {
    if (mark) mark->SetActive(on_);
    if (!on_ || !group) return;

    // The group's choice is replaced before the other toggle is switched off. That toggle's own
    // Show then returns early, being off, and leaves the new choice alone.
    const Handle<Toggle> before = std::exchange(group->chosen_, this);
    if (before && before.Find() != this) before->SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = on_ && group && !group->allowSwitchOff;
    if (!interactable || mustStayOn) return;
    PlayClick();
    SetOn(!on_);
}

}  // namespace quarry
