#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

class RectTransform;

/// Moves a tall child up and down under a drag or the wheel. Its element needs a `Clip` and a blocking graphic.
class ScrollList : public Behaviour, public DragHandler {
public:
    /// Anchored at the top.
    Handle<RectTransform> content;
    /// Optional: covers the part of its parent that stands for what is in view, and hides when all is.
    Handle<RectTransform> thumb;

    /// Units from the top.
    float Offset() const { return offset_; }
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent&) override { dragged_ = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragged_ = false; }
    void OnWheel(float notches) override;

private:
    void OnLateFrame() override;
    void Move(float offset);

    float offset_ = 0;
    float lastOffset_ = 0;
    float speed_ = 0;
    bool dragged_ = false;
};

}  // namespace quarry
