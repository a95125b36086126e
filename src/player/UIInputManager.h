#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class UIButton;
class UIMovementTouch;

/// The on-screen controls as `InputControl` reads them. A button that the screen lacks is never pressed.
class UIInputManager : public Behaviour {
public:
    Handle<UIButton> m_RightSwapButton, m_LeftSwapButton, m_FireButton, m_ReloadButton, m_ZoomButton, m_JumpButton,
        m_RunButton, m_CrouchButton, m_PauseButton, m_PickUpButton;
    Handle<UIMovementTouch> m_MoveCamera;
    /// Which ways the stick is pushed; written every frame by `Movement`.
    bool getLeft = false, getRight = false, getForward = false, getBack = false;

    static Handle<UIInputManager> Instance() { return instance_; }

    bool GetFire() const { return Held(m_FireButton); }
    bool GetRun() const { return Held(m_RunButton); }
    bool GetCrouch() const { return Held(m_CrouchButton); }
    bool GetPickUp() const { return Held(m_PickUpButton); }
    bool GetRightSwap() const { return Held(m_RightSwapButton); }
    bool GetleftSwap() const { return Held(m_LeftSwapButton); }

    /// These four report each press once.
    bool GetReload() { return TakePress(m_ReloadButton); }
    bool GetZoom() { return TakePress(m_ZoomButton); }
    bool GetJump() { return TakePress(m_JumpButton); }
    bool GetPause() { return TakePress(m_PauseButton); }

    bool GetLeft() const { return getLeft; }
    bool GetRight() const { return getRight; }
    bool GetForward() const { return getForward; }
    bool GetBack() const { return getBack; }
    /// No control asks for the slow walk.
    static bool GetFastWalk() { return true; }

    float GetLookX() const;
    float GetLookY() const;

private:
    void OnCreate() override;

    static bool Held(const Handle<UIButton>& button);
    static bool TakePress(const Handle<UIButton>& button);

    static inline Handle<UIInputManager> instance_;
};

}  // namespace quarry
