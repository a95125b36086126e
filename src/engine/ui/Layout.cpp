/*
 * Computes placements from the canvas downwards, anew on each request. Walk carries a parent's
 * placement to its children: Inside narrows the clip, Slots hands out the rectangles, Anchored and
 * Posed fit the child into its own, and Grouped applies fading and blocking. Of repeats the same
 * steps for a single element by climbing to the root first. Sizes come from Measure, which calls
 * itself through the stack functions when a stack fits its children.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quarry::Layout {
namespace {

/// `Object::Get` without the search for subclasses, which would be most of a walk's time. Layout's classes have none.
template <class T>
const T* Exactly(const Object& object) {
    for (const Component* component : object.Components()) {
        // Compares the dynamic type exactly, so a subclass of T would not be found.
        if (&typeid(*component) == &typeid(T)) return static_cast<const T*>(component);
    }
    return nullptr;
}

template <class T>
const T* Enabled(const T* component) {
    return component && component->Enabled() ? component : nullptr;
}

bool TakesPart(const Object& child) {
    // A nested canvas is left out here because ForEachElement walks each running canvas as a root
    // of its own.
    return child.ActiveSelf() && !Exactly<Canvas>(child);
}

int AxisOf(const Stack& stack) {
    return stack.direction == Stack::Direction::Row ? 0 : 1;
}

Vec2 Extent(const Margin& margin) {
    return {margin.left + margin.right, margin.top + margin.bottom};
}

float LengthOfChildren(const Stack& stack, Vec2 room);

Vec2 Measure(const RectTransform& rect, Vec2 room) {
    const Vec2 stretch = rect.anchor.max - rect.anchor.min;
    // Anchors that lie apart stretch the element: from 0 to 1 in a room of 300 with margins of 10
    // and 10 gives 280. Anchors that coincide give 0, and the fixed size is used.
    const Vec2 stretched = stretch * (room - Extent(rect.margin));
    Vec2 size{stretch.x != 0 ? stretched.x : rect.size.x, stretch.y != 0 ? stretched.y : rect.size.y};

    // The height depends on where lines break, so the width must be settled first.
    if (const auto text = Exactly<Text>(rect.object()); text && text->fitHeight) size.y = text->HeightAt(size.x);
    if (const Stack* stack = Enabled(Exactly<Stack>(rect.object())); stack && stack->fitChildren) {
        // Replaces only the length along the stack; the children are measured against the size
        // found so far.
        size[AxisOf(*stack)] = LengthOfChildren(*stack, size);
    }
    // Margins wider than the room would otherwise give a negative size.
    return glm::max(size, 0.f);
}

float LengthInStack(const Object& child, const Stack& stack, Vec2 room) {
    const auto rect = Exactly<RectTransform>(child);
    // A child without a RectTransform takes the whole room.
    return (rect ? Measure(*rect, room) + Extent(rect->margin) : room)[AxisOf(stack)];
}

float LengthOfChildren(const Stack& stack, Vec2 room) {
    // Starting one spacing below zero cancels the extra one: three children of 20 with a spacing
    // of 5 give -5 + 3 * 25 = 70. Without children the result is raised to 0.
    float length = -stack.spacing;
    for (const Transform* child : stack.transform().ChildrenInPlace()) {
        if (TakesPart(child->object())) length += LengthInStack(child->object(), stack, room) + stack.spacing;
    }
    return std::max(length, 0.f);
}

/// Hands each child of an element in turn the rectangle that it anchors itself in.
class Slots {
public:
    Slots(const Object& parent, Vec2 room) : stack_(Enabled(Exactly<Stack>(parent))), room_(room) {
        if (!stack_) return;
        const float spare = room[AxisOf(*stack_)] - LengthOfChildren(*stack_, room);
        // The alignment's number counts halves of the spare length: with 30 to spare, 1 starts the
        // children at 15 and 2 at 30.
        used_ = spare * static_cast<int>(stack_->align) / 2;
    }

    // Each call moves on by one child, so callers go through the siblings in order and skip those
    // that take no part. Without a stack, every child gets the whole room.
    Rect Next(const Object& child) {
        if (!stack_) return {0, 0, room_.x, room_.y};

        const float start = used_;
        const float length = LengthInStack(child, *stack_, room_);
        used_ += length + stack_->spacing;
        if (stack_->direction == Stack::Direction::Row) return {start, 0, length, room_.y};
        // Columns fill from the top while y points up: in a room 100 high, a child of 20 that
        // starts at 15 gets y = 65.
        return {0, room_.y - start - length, room_.x, length};
    }

private:
    const Stack* stack_;
    Vec2 room_;
    float used_ = 0;
};

Rect Anchored(const RectTransform& rect, const Rect& slot) {
    const Vec2 size = Measure(rect, slot.Size());
    const Vec2 spare = slot.Size() - Extent(rect.margin);
    const Vec2 middle = (rect.anchor.min + rect.anchor.max) / 2.f;

    // A point on an edge keeps the element inside; any other point is where its middle goes.
    const auto held = [&](int axis) { return middle[axis] == 0 || middle[axis] == 1 ? middle[axis] : 0.5f; };
    // With both anchors at 1, a slot of 200, margins of 10 and a size of 50, the corner is 10 +
    // 180 - 50 = 140, so the element ends at 190, just inside its margin.
    const Vec2 corner = slot.Min() + Vec2(rect.margin.left, rect.margin.bottom) + spare * middle + rect.at -
                        size * Vec2(held(0), held(1));
    return {corner.x, corner.y, size.x, size.y};
}

/// From an element's units to its parent's.
Affine2 Posed(const Transform& transform, const Rect& area, Vec2 pivot, float swell) {
    const Quat rotation = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale() * swell;
    const Vec2 hinge = pivot * area.Size();

    Affine2 pose{Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y};
    // Sets the origin so that the pivot point stays put while the element turns and scales around
    // it.
    pose.origin = area.Min() + Vec2(transform.LocalPosition()) + hinge - pose.Vector(hinge);
    return pose;
}

Placement Grouped(const Object& element, Placement place) {
    if (const auto* group = Enabled(Exactly<CanvasGroup>(element))) {
        // The placement arrives with the parent's values, so alphas multiply down the tree, and
        // once a group stops blocking the pointer, nothing below can turn it on again.
        place.tint.a *= Clamp01(group->alpha);
        place.takesPointer &= group->blocksPointer;
    }
    return place;
}

Placement WholeScreen(const Object& root) {
    const Vec2 screen = Application::ScreenSize();
    const float scale = Canvas::Scale();
    // The size is in canvas units: 1920 pixels at a scale of 2 make 960 units.
    return Grouped(root, {screen / scale, {{scale, 0}, {0, scale}}, {0, 0, screen.x, screen.y}});
}

Placement InSlot(const Object& element, const Rect& slot, Placement place, Purpose purpose) {
    const auto rect = Exactly<RectTransform>(element);
    const Control* control = purpose == Purpose::Drawing ? Enabled(element.Get<Control>().Find()) : nullptr;
    const Rect area = rect ? Anchored(*rect, slot) : slot;
    const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f, 0.5f);

    place.size = area.Size();
    // The parent's transform stays on the left, so the pose applies first. A control's swell
    // passes on to its children this way.
    place.toScreen = place.toScreen * Posed(element.transform(), area, pivot, control ? control->Swell() : 1);
    if (control) place.tint = place.tint * control->Tint();
    return Grouped(element, place);
}

Placement Inside(const Object& element, Placement place) {
    // Only the children are clipped; the element with the Clip keeps the clip it was given.
    if (Enabled(Exactly<Clip>(element))) place.clip = Overlap(place.clip, place.OnScreen());
    return place;
}

void Walk(Object& element, const Placement& place, Purpose purpose, Visitor visit) {
    // Visiting the parent before its children gives the order from back to front.
    visit(element, place);
    if (element.transform().ChildCount() == 0) return;

    const Placement inside = Inside(element, place);
    Slots slots(element, place.size);
    for (const Transform* below : element.transform().ChildrenInPlace()) {
        Object& child = below->object();
        if (TakesPart(child)) Walk(child, InSlot(child, slots.Next(child), inside, purpose), purpose, visit);
    }
}

}  // namespace

void ForEachElement(Purpose purpose, Visitor visit) {
    std::vector<Canvas*> canvases = RunningComponents<Canvas>();
    // Canvases with equal sort orders keep the order in which they were listed.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (const Canvas* canvas : canvases) Walk(canvas->object(), WholeScreen(canvas->object()), purpose, visit);
}

Placement Of(const Object& element) {
    const auto parent = element.transform().Parent();
    if (!parent || Exactly<Canvas>(element)) return WholeScreen(element);

    const Placement inside = Inside(parent->object(), Of(parent->object()));
    Slots slots(parent->object(), inside.size);
    // Uses up the slots of the earlier siblings, so that the next one is this element's.
    for (const Transform* sibling : parent->ChildrenInPlace()) {
        if (&sibling->object() == &element) break;
        if (TakesPart(sibling->object())) slots.Next(sibling->object());
    }
    return InSlot(element, slots.Next(element), inside, Purpose::Pointing);
}

}  // namespace quarry::Layout
