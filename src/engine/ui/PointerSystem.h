#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Run.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

/// Turns the frame's pointers into calls on the interface's handlers and into presses on colliders.
class PointerSystem : public System {
public:
    /// Pixels that a press may wander before it counts as a drag.
    static float DragThreshold();

    /// The topmost element that blocks a pointer at `pixel`.
    static Handle<Object> ElementAt(Vec2 pixel);
    /// The object of the first collider that the main camera sees there.
    static Handle<Object> ColliderAt(Vec2 pixel);

    /// `element` or its nearest parent with a running component that is a `Handler`.
    template <class Handler>
    static Handle<Object> ReceiverFor(const Handle<Object>& element);

    void OnStage(Stage stage) override;

private:
    /// What one pointer has hold of.
    struct Grip {
        PointerEvent event;
        Handle<Object> hovered;
        Handle<Object> pressed;
        Handle<Object> dragTarget;
        bool dragging = false;
    };

    static void Follow(Grip& grip, const Pointer& pointer);
    static void Hover(Grip& grip, const Handle<Object>& receiver);
    static void Press(Grip& grip, const Handle<Object>& element);
    static void Drag(Grip& grip);
    static void Release(Grip& grip);
    static void Abandon(Grip& grip);

    std::map<int, Grip> grips_;
};

}  // namespace quarry
