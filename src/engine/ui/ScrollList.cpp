/*
 * Keeps one offset, which drags, the wheel and the leftover speed of a fling all change through
 * Move. Move limits it and then places the content and the thumb, so nothing else should write
 * `offset_`.
 */
#include "engine/ui/ScrollList.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace quarry {
namespace {

constexpr float kUnitsPerNotch = 80;
/// How fast a flung list slows down, per second.
constexpr float kFriction = 5;
constexpr float kShortestThumb = 0.08f;

}  // namespace

REFLECT(ScrollList, CONFIGURED(content, thumb), STATE(Offset), OPERATIONS(ScrollTo));

void ScrollList::ScrollTo(float offset) {
    speed_ = 0;
    Move(offset);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const Placement view = Layout::Of(object());
    // Both ends of the movement go through the view's map, so the content keeps up with the
    // pointer at any screen scale.
    Move(offset_ + view.ToLocal(event.position).y - view.ToLocal(event.position - event.delta).y);
}

void ScrollList::OnWheel(float notches) {
    ScrollTo(offset_ - notches * kUnitsPerNotch);
}

void ScrollList::OnLateFrame() {
    const float seconds = Time::RealDelta();
    // A frame without length would divide by zero below.
    if (seconds <= 0) return;

    if (dragged_) {
        speed_ = Lerp(speed_, (offset_ - lastOffset_) / seconds, 0.5f);
    } else {
        speed_ *= std::exp(-kFriction * seconds);
        // Runs at speed 0 too, which limits the offset anew when the content or the view has
        // changed height.
        Move(offset_ + speed_ * seconds);
    }
    lastOffset_ = offset_;
}

void ScrollList::Move(float offset) {
    if (!content) return;
    const float view = Layout::Of(object()).size.y;
    const float length = content->Place().size.y + content->margin.top + content->margin.bottom;
    const float hidden = std::max(length - view, 0.f);
    offset_ = Clamp(offset, 0, hidden);
    content->at.y = offset_;

    if (!thumb) return;
    thumb->object().SetActive(hidden > 0);
    if (hidden <= 0) return;
    const float share = std::max(view / length, kShortestThumb);
    // With a view of 300 and a length of 1200, 900 are hidden and the share is 0.25. At offset 450
    // the thumb reaches from 0.375 to 0.625.
    thumb->anchor.max.y = 1 - (1 - share) * offset_ / hidden;
    thumb->anchor.min.y = thumb->anchor.max.y - share;
}

}  // namespace quarry
