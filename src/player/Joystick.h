#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

class Image;
class RectTransform;
class Slider;

/// The floating movement stick: it jumps to wherever its area is pressed, and a drag from there writes two axes.
class Joystick : public Behaviour, public PointerHandler, public DragHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    /// The stick still moves, but writes nothing.
    bool deactivate = false;
    /// How far the knob may leave the base, in canvas units.
    int radius = 100;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    /// The base and the knob.
    Handle<RectTransform> bottom, top;
    /// The movement sensitivity: the higher, the smaller the radius.
    Handle<Slider> sliderRadius;
    std::vector<Handle<Image>> graphic;

    void CreateVirtualAxes() { WriteAxes({0, 0}); }
    void SetColor(Color color);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override { Release(); }

    void WriteAxes(Vec2 deflection) const;
    void Release();

    /// The pointer that holds the stick, and where it came down.
    std::optional<int> holder_;
    Vec2 center_;
};

}  // namespace quarry
