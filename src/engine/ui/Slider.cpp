/*
 * Pointer positions become values along the track, and SetValue limits them, redraws the fill and
 * handle and reports a change. The stored number may lie outside the range before play, since
 * Value limits it on reading.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace quarry {

REFLECT(Slider, BASE(Control), CONFIGURED(minValue, maxValue, step), PROPERTY(value, Value, Configure),
        CONFIGURED(fill, handle, onValueChanged), OPERATIONS(SetValue));

Slider::Slider() {
    bounce = 0;
    pressedTint = lockedTint = kWhite;
}

float Slider::Limited(float value) const {
    return std::isnan(value) ? minValue : Clamp(value, minValue, maxValue);
}

void Slider::Configure(float value) {
    // Before play the number is only stored, so the limits may be set after it, and OnEnable shows
    // it later.
    if (InPlay()) return SetValue(value);
    value_ = value;
}

void Slider::SetValue(float value) {
    const float before = Value();
    value_ = Limited(value);
    Show();
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::Show() {
    if (fill) {
        fill->anchor = {{0, 0}, {Fraction(), 1}};
        fill->size.x = 0;
    }
    if (handle) {
        // Just short of the ends, where an anchor would hold it by its edge instead of its middle.
        handle->anchor.min.x = handle->anchor.max.x = Clamp(Fraction(), 1e-4f, 1 - 1e-4f);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A drag begins only with movement, so the press itself already has to pick a value.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Placement track = Layout::Of(handle ? handle->transform().Parent()->object() : object());
    const float picked = Lerp(minValue, maxValue, InverseLerp(0, track.size.x, track.ToLocal(event.position).x));
    // Multiples count from 0, not from minValue: with a step of 0.25, a picked 0.6 becomes 0.5.
    SetValue(step > 0 ? std::round(picked / step) * step : picked);
}

}  // namespace quarry
