/*
 * Each pointer is followed in the pointer stage through a grip kept under its id, which remembers
 * what it hovers over, has pressed and may drag. Follow finds the element under the pointer and
 * settles the hover before it acts on the phase, because Press takes over the hovered object.
 * Receivers are looked for from the element upwards, separately for pointer and drag calls. A
 * press that meets neither the GuiSystem nor an element goes on to a collider.
 */
#include "engine/ui/PointerSystem.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiSystem.h"
#include "engine/ui/Layout.h"

namespace quarry {
namespace {

/// Calls that begin something go to running components only; those that end something go to all.
enum class Audience { Running, All };

template <class Handler>
bool IsRunning(const Handler& handler) {
    // The handler interfaces do not derive from Component, so this casts across to another base of
    // the same object. A handler that is no Component makes it throw std::bad_cast.
    return dynamic_cast<const Component&>(handler).Running();
}

// The argument types come from the member pointer alone, thanks to type_identity_t. Running is
// asked when a handler's turn comes, so one that an earlier handler has stopped is skipped.
template <class Handler, class... Args>
void Tell(Handle<Object> receiver, Audience audience, void (Handler::*call)(Args...),
          std::type_identity_t<Args>... args) {
    if (!receiver) return;
    Notify<Handler>(*receiver, "pointer event", [&](Handler& handler) {
        if (audience == Audience::All || IsRunning(handler)) (handler.*call)(args...);
    });
}

bool Blocks(const Object& element) {
    return std::ranges::any_of(element.GetAll<Graphic>(),
                               [](const auto& graphic) { return graphic->Enabled() && graphic->blocksPointer; });
}

}  // namespace

ColliderPressHandler::ColliderPressHandler() {
    Run::Get<PointerSystem>();
}

float PointerSystem::DragThreshold() {
    return 10 * Canvas::Scale();
}

Handle<Object> PointerSystem::ElementAt(Vec2 pixel) {
    Handle<Object> topmost;
    // A later match overwrites an earlier one, so this counts on the walk going from back to
    // front.
    Layout::ForEachElement(Layout::Purpose::Pointing, [&](Object& element, const Placement& place) {
        if (place.takesPointer && place.Covers(pixel) && Blocks(element)) topmost = element;
    });
    return topmost;
}

Handle<Object> PointerSystem::ColliderAt(Vec2 pixel) {
    const auto camera = Camera::Main();
    if (!camera) return {};

    const Ray ray = camera->ScreenPointToRay(pixel);
    const auto hit =
        Physics::Raycast(ray.origin, ray.direction, camera->farClip, camera->cullingMask & Physics::kDefaultLayers);
    return hit ? Handle<Object>(hit->object()) : nullptr;
}

template <class Handler>
Handle<Object> PointerSystem::ReceiverFor(const Handle<Object>& element) {
    if (!element) return {};
    if (std::ranges::any_of(element->GetAll<Handler>(), [](const auto& handler) { return IsRunning(*handler); })) {
        return element;
    }
    // A canvas is itself asked but ends the climb, so nothing above it hears of the pointer. An
    // object whose handlers have all stopped is passed over for a parent.
    const auto parent = element->transform().Parent();
    return parent && !element->Get<Canvas>() ? ReceiverFor<Handler>(parent->object()) : nullptr;
}
template Handle<Object> PointerSystem::ReceiverFor<PointerHandler>(const Handle<Object>&);
template Handle<Object> PointerSystem::ReceiverFor<DragHandler>(const Handle<Object>&);

void PointerSystem::OnStage(Stage stage) {
    if (stage != Stage::Pointer) return;

    const std::span<const Pointer> pointers = Input::Pointers();
    for (const Pointer& pointer : pointers) Follow(grips_[pointer.id], pointer);

    for (auto grip = grips_.begin(); grip != grips_.end();) {
        // Ends the hover, press and drag of a pointer that left the list without a release. After
        // a finger's normal release nothing is left to tell.
        const bool gone = std::ranges::find(pointers, grip->first, &Pointer::id) == pointers.end();
        if (gone) Abandon(grip->second);
        grip = gone ? grips_.erase(grip) : std::next(grip);
    }
}

void PointerSystem::Follow(Grip& grip, const Pointer& pointer) {
    grip.event = {pointer.id, pointer.position, pointer.delta, grip.event.pressPosition};
    if (pointer.phase == Pointer::Phase::Cancelled) return Abandon(grip);

    const bool overGui = Run::Get<GuiSystem>().TakesPointerAt(pointer.position);
    const Handle<Object> element = overGui ? nullptr : ElementAt(pointer.position);
    // Once a drag has taken the press from a button, the pointer hovers over nothing until the
    // release, so elements that slide past beneath it get no enter calls.
    const bool takenOver = grip.dragging && !grip.pressed;
    Hover(grip, takenOver ? nullptr : ReceiverFor<PointerHandler>(element));

    switch (pointer.phase) {
        case Pointer::Phase::Pressed:
            Press(grip, element);
            if (!element && !overGui) {
                Tell(ColliderAt(pointer.position), Audience::Running, &ColliderPressHandler::OnColliderPressed);
            }
            break;
        case Pointer::Phase::Held: Drag(grip); break;
        case Pointer::Phase::Released:
            // The last movement must reach the drag target before Release clears it, and may still
            // turn a click into a drag.
            Drag(grip);
            Release(grip);
            // Must follow Release, which compares the hovered object with the pressed one to
            // recognise a click.
            if (pointer.id != Pointer::kMouse) Hover(grip, nullptr);
            break;
        default: break;
    }

    if (pointer.id == Pointer::kMouse && Input::Wheel() != 0) {
        Tell(ReceiverFor<DragHandler>(element), Audience::Running, &DragHandler::OnWheel, Input::Wheel());
    }
}

void PointerSystem::Hover(Grip& grip, const Handle<Object>& receiver) {
    if (receiver == grip.hovered) return;
    Tell(std::exchange(grip.hovered, receiver), Audience::All, &PointerHandler::OnPointerExit, grip.event);
    Tell(receiver, Audience::Running, &PointerHandler::OnPointerEnter, grip.event);
}

void PointerSystem::Press(Grip& grip, const Handle<Object>& element) {
    grip.event.pressPosition = grip.event.position;
    grip.pressed = grip.hovered;
    grip.dragTarget = ReceiverFor<DragHandler>(element);
    Tell(grip.pressed, Audience::Running, &PointerHandler::OnPointerDown, grip.event);
}

void PointerSystem::Drag(Grip& grip) {
    if (!grip.dragTarget || grip.event.delta == Vec2(0, 0)) return;

    if (!grip.dragging) {
        // At a canvas scale of 2 the pointer must get 20 pixels away from the press. The pressed
        // object then gets its exit and its up, and with `pressed` empty no click can follow.
        if (grip.pressed && grip.pressed != grip.dragTarget) {
            if (Distance(grip.event.position, grip.event.pressPosition) < DragThreshold()) return;
            Hover(grip, nullptr);
            Tell(std::exchange(grip.pressed, nullptr), Audience::All, &PointerHandler::OnPointerUp, grip.event);
        }
        grip.dragging = true;
        Tell(grip.dragTarget, Audience::Running, &DragHandler::OnBeginDrag, grip.event);
    }
    Tell(grip.dragTarget, Audience::Running, &DragHandler::OnDrag, grip.event);
}

void PointerSystem::Release(Grip& grip) {
    const Handle<Object> pressed = std::exchange(grip.pressed, nullptr);
    const Handle<Object> dragTarget = std::exchange(grip.dragTarget, nullptr);

    Tell(pressed, Audience::All, &PointerHandler::OnPointerUp, grip.event);
    if (pressed == grip.hovered) Tell(pressed, Audience::Running, &PointerHandler::OnPointerClick, grip.event);
    if (std::exchange(grip.dragging, false)) Tell(dragTarget, Audience::All, &DragHandler::OnEndDrag, grip.event);
}

/// The exit comes first, so that nothing takes the release for a click.
void PointerSystem::Abandon(Grip& grip) {
    Hover(grip, nullptr);
    Release(grip);
}

}  // namespace quarry
