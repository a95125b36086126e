/*
 * Turns one finger's drag into two virtual axes between -1 and 1. The pointer that presses first
 * owns the stick until it lifts or the stick is disabled, and the others are ignored.
 */
#include "player/Joystick.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace quarry {

REFLECT_ENUM(Joystick::AxisOption, Both, OnlyHorizontal, OnlyVertical);
REFLECT(Joystick,
        CONFIGURED(deactivate, radius, axesToUse, horizontalAxisName, verticalAxisName, bottom, top, sliderRadius,
                   graphic),
        OPERATIONS(SetColor));

void Joystick::SetColor(Color color) {
    for (const auto& image : graphic) image->color = color;
}

void Joystick::OnFrame() {
    // A slider at 10 gives a radius of 100. At 20 or more the radius is no longer positive, which
    // `OnDrag` raises to 1.
    if (sliderRadius) radius = (20 - TruncateToInt(sliderRadius->Value())) * 10;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (holder_) return;
    holder_ = event.id;
    center_ = event.position;
    bottom->SetScreenPosition(center_);
    top->SetScreenPosition(center_);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (holder_ != event.id) return;
    // Scaled from canvas units to the screen's, in which pointer positions come.
    const float reach = std::max(radius, 1) * Canvas::Scale();
    const Vec2 offset = ClampLength(event.position - center_, reach);
    top->SetScreenPosition(center_ + offset);
    if (!deactivate) WriteAxes(offset / reach);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (holder_ == event.id) Release();
}

void Joystick::Release() {
    if (!holder_) return;
    holder_.reset();
    for (const auto& part : {bottom, top}) {
        if (part) part->transform().SetLocalPosition(kZero);
    }
    // Without this the axes would keep their last value and the player would walk on.
    WriteAxes({0, 0});
}

void Joystick::WriteAxes(Vec2 deflection) const {
    if (axesToUse != AxisOption::OnlyVertical) Input::SetVirtualAxis(horizontalAxisName, deflection.x);
    if (axesToUse != AxisOption::OnlyHorizontal) Input::SetVirtualAxis(verticalAxisName, deflection.y);
}

}  // namespace quarry
