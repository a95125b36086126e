#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

/// A button that reports being held, pressed and let go. A `Button` beside it makes it look pressed.
class UIButton : public Behaviour, public PointerHandler {
public:
    /// From a press until its release, or until the pointer leaves. One-shot readers clear it themselves.
    bool m_Status = false;

    /// Listeners that the button's owner keeps for good; `ClearOnDown` and `ClearOnUp` leave them alone.
    Event<> down;
    Event<> up;
    Event<> exit;
    Event<> onDown;
    Event<> onUp;

    void AddOnDown(Callback<> call) { onDown.Listen(std::move(call)); }
    void RemoveOnDown(const Entity* owner) { onDown.Forget(owner); }
    void ClearOnDown() { onDown.Clear(); }
    void AddOnUp(Callback<> call) { onUp.Listen(std::move(call)); }
    void RemoveOnUp(const Entity* owner) { onUp.Forget(owner); }
    void ClearOnUp() { onUp.Clear(); }

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent& eventData) override;
};

}  // namespace quarry
