#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/RunStatic.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class UIInputManager;
class UIManager;

/// The one reader of the player's devices: merges keys, mouse, gamepad and the on-screen controls once a frame.
/// A `Hold` is true while its input is held, a `Press` only in the frame in which it went down.
class InputControl : public Behaviour {
public:
    /// Keys, mouse and gamepad rather than the touch screen. A run with touch controls turns it off.
    bool keyboard = true;
    float deadzone = 0.25f;
    /// Touch look slows by these factors once this camera pitches by more than 30 and 60 degrees.
    Handle<Transform> m_Camera;
    float m_XLookSlow1 = 1, m_XLookSlow2 = 1;

    bool fireHold = false, zoomHold = false, reloadPress = false, fireModePress = false;
    bool jumpHold = false, jumpPress = false, crouchHold = false, proneHold = false, sprintHold = false;
    bool leanLeftHold = false, leanRightHold = false, useHold = false;
    bool moveHold = false, movePress = false, throwHold = false;
    bool bulletTimePress = false, helpPress = false, pausePress = false, restartHold = false;
    bool holsterPress = false, dropPress = false, selectNextPress = false, selectPrevPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false, selectWeap4Press = false,
         selectWeap5Press = false, selectWeap6Press = false, selectWeap7Press = false, selectWeap8Press = false,
         selectWeap9Press = false, selectWeap0Press = false;

    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    /// The direction buttons plus the gamepad's stick.
    float moveX = 0, moveY = 0;
    /// This frame's turn, positive to the right and up.
    float lookX = 0, lookY = 0;

    bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false, xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false, xboxDpadDownPress = false;

    /// A popup covers the level, as the pause popup, the result screen or a loading popup does: then the player's
    /// devices read nothing and the mouse is free to point, all but the key that toggles the pause. A key held
    /// across the popup reads nothing until it is let go.
    static bool HeldByPopup();
    /// The same for the stick's axes, which the keys also feed.
    static bool StickHeld();

    /// The lowest of the weapon keys 1 to 9 that went down in this frame.
    std::optional<int> WeaponNumberPressed() const;
    float mouseWheel() const;

protected:
    void OnCreate() override;

private:
    void OnStart() override;
    void OnFrame() override;

    void ReadKeyboard();
    void ReadTouchScreen(UIInputManager& buttons);
    void ReadDirectionKeys();
    void ReadTriggers();
    void ReadWeaponKeys();
    void ReadSharedButtons();
    void ReadDirectionPad();
    void MergeMovement();
    void HoldUnderPopup();
    Vec2 Look() const;
    float SteepLookFactor() const;

    Handle<UIManager> managerUI_;
    /// By place in the list of held inputs: held when a popup covered the level, and not let go since.
    std::uint32_t heldAcrossPopup_ = 0;
    static inline RunStatic<bool> stickHeldAcrossPopup_{false};
};

/// Never reads the touch screen.
class InputControlKeyboard : public InputControl {
private:
    void OnCreate() override { keyboard = true; }
};

}  // namespace quarry
