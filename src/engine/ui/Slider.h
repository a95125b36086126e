#pragma once

#include "engine/ui/Button.h"

namespace quarry {

class RectTransform;

/// A number in a range, shown from left to right. One that is not `interactable` is a bar.
class Slider : public Control, public DragHandler {
public:
    Slider();

    float minValue = 0;
    float maxValue = 1;
    /// The pointer picks multiples of this; 0 for any value.
    float step = 0;
    /// Both optional. The fill stretches over, and the handle travels across, its own parent.
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return Limited(value_); }
    /// Keeps it in the range, and raises `onValueChanged` on a change, also while inactive. NaN is the minimum.
    void SetValue(float value);
    /// For content, which sets the first value and expects no event.
    void Configure(float value);
    float Fraction() const { return InverseLerp(minValue, maxValue, Value()); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    float Limited(float value) const;
    void Show();

    float value_ = 0;
};

}  // namespace quarry
