#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

/// The look area: follows the finger that pressed it, and passes its motion on as the mouse's two axes.
class UIMovementTouch : public Behaviour, public PointerHandler {
public:
    /// What one canvas unit of a drag adds to an axis.
    float lookScale = 0.15f;
    /// This frame's motion in pixels, times the frame's length.
    Vec2 m_DistanceMoved;

    /// The finger's place among those on the screen, when it last moved.
    int GetTouchIndex() const { return touchIndex_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override { Release(); }

    void Release();

    std::optional<int> finger_;
    int touchIndex_ = 0;
};

}  // namespace quarry
