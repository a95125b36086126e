/*
 * Gathers keys, mouse, gamepad and on-screen buttons into plain fields once a frame, so that other
 * code reads the fields rather than the devices. `OnFrame` first fills them from the keyboard or
 * the touch screen, then adds the buttons that both share. `HoldUnderPopup` runs over the result
 * and blanks what a popup should swallow, so it has to come after the reads. `MergeMovement` comes
 * last, because it builds `moveX` and `moveY` from the direction fields that are left. Whether the
 * stick is blanked is static state, which lets `StickHeld` answer callers that have no instance.
 */
#include "player/InputControl.h"

#include <array>

#include "core/BackButton.h"
#include "core/Locator.h"
#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "player/UIInputManager.h"

namespace quarry {
namespace {

// Keeps a trigger that rests a little off zero from counting as pulled.
constexpr float kTriggerPull = 0.1f;

struct WeaponKey {
    std::string_view button;
    bool InputControl::*pressed;
};

/// By number.
constexpr std::array<WeaponKey, 10> kWeaponKeys{{
    {"Select Weapon 0", &InputControl::selectWeap0Press},
    {"Select Weapon 1", &InputControl::selectWeap1Press},
    {"Select Weapon 2", &InputControl::selectWeap2Press},
    {"Select Weapon 3", &InputControl::selectWeap3Press},
    {"Select Weapon 4", &InputControl::selectWeap4Press},
    {"Select Weapon 5", &InputControl::selectWeap5Press},
    {"Select Weapon 6", &InputControl::selectWeap6Press},
    {"Select Weapon 7", &InputControl::selectWeap7Press},
    {"Select Weapon 8", &InputControl::selectWeap8Press},
    {"Select Weapon 9", &InputControl::selectWeap9Press},
}};

/// A gamepad stick, stretched so that it starts from zero at the edge of the dead zone.
Vec2 ReadStick(std::string_view xAxis, std::string_view yAxis, float deadzone) {
    const Vec2 stick{Input::Axis(xAxis), Input::Axis(yAxis)};
    const float length = Length(stick);
    // The result grows from 0 at the dead zone to 1 at full deflection: with a dead zone of 0.25,
    // a length of 0.625 gives 0.375 / 0.75 = 0.5. The dead zone has to stay below 1 for the
    // division to work.
    return length < deadzone ? Vec2(0) : Normalize(stick) * ((length - deadzone) / (1 - deadzone));
}

/// Squares a look stick's deflection, for fine aim near the middle, and makes it independent of the frame rate.
float AccelerateInput(float deflection) {
    // Multiplying by the absolute value keeps the sign, so -0.5 becomes -0.25. The time factor is
    // 1 at 60 frames a second and 2 at 30, where half as many frames must make up the same turn.
    return deflection * std::abs(deflection) * Time::Delta() * 60;
}

/// What a popup over the level holds. The pause key is not among them: it closes the pause popup.
constexpr bool InputControl::*kHolds[] = {
    &InputControl::fireHold,  &InputControl::zoomHold,   &InputControl::jumpHold,     &InputControl::crouchHold,
    &InputControl::proneHold, &InputControl::sprintHold, &InputControl::leanLeftHold, &InputControl::leanRightHold,
    &InputControl::useHold,   &InputControl::moveHold,   &InputControl::throwHold,    &InputControl::restartHold,
    &InputControl::leftHold,  &InputControl::rightHold,  &InputControl::forwardHold,  &InputControl::backHold,
};
// Each place in the list owns one bit of `heldAcrossPopup_`, which has 32.
static_assert(std::size(kHolds) <= 32);
// Presses need no memory across a popup, as they last a single frame. The holds of the direction
// pad are in neither list: they go on tracking the pad under a popup, so a direction still pushed
// when it closes makes no new press.
constexpr bool InputControl::*kPresses[] = {
    &InputControl::reloadPress,     &InputControl::fireModePress,     &InputControl::jumpPress,
    &InputControl::holsterPress,    &InputControl::dropPress,         &InputControl::bulletTimePress,
    &InputControl::movePress,       &InputControl::helpPress,         &InputControl::selectNextPress,
    &InputControl::selectPrevPress, &InputControl::xboxDpadLeftPress, &InputControl::xboxDpadRightPress,
    &InputControl::xboxDpadUpPress, &InputControl::xboxDpadDownPress,
};

// Compares with the last frame's `hold`, so `press` must be worked out before `hold` is
// overwritten. An input that reads up, down, down gives a press in the second frame only.
void Track(bool down, bool& hold, bool& press) {
    press = down && !hold;
    hold = down;
}

}  // namespace

REFLECT(InputControl, CONFIGURED(keyboard, deadzone, m_Camera, m_XLookSlow1, m_XLookSlow2),
        STATE(fireHold, zoomHold, jumpHold, crouchHold, proneHold, sprintHold, leanLeftHold, leanRightHold, useHold,
              leftHold, rightHold, forwardHold, backHold, moveX, moveY, lookX, lookY, mouseWheel));
REFLECT(InputControlKeyboard, BASE(InputControl));

std::optional<int> InputControl::WeaponNumberPressed() const {
    // The index doubles as the weapon's number, so the table must stay in order. Starting at 1
    // leaves out key 0; with 3 and 7 pressed together, 3 wins.
    for (int number = 1; number < std::ssize(kWeaponKeys); ++number) {
        if (this->*kWeaponKeys[number].pressed) return number;
    }
    return std::nullopt;
}

float InputControl::mouseWheel() const {
    return Input::Axis("Mouse Scroll Wheel");
}

bool InputControl::HeldByPopup() {
    return bool(BackButton::TopPopup());
}

bool InputControl::StickHeld() {
    // The flag is refreshed once a frame, so the popup is asked for as well: one that opened since
    // then counts at once.
    return *stickHeldAcrossPopup_ || HeldByPopup();
}

void InputControl::OnCreate() {
    // `InputControlKeyboard` replaces this method without calling it, and so keeps the keyboard
    // even in a run with touch controls.
    if (Application::TouchControls()) keyboard = false;
}

void InputControl::OnStart() {
    managerUI_ = Locator::Get<UIManager>();
}

void InputControl::OnFrame() {
    const auto buttons = UIInputManager::Instance();
    // With no `UIInputManager` there are no buttons to ask, so the keyboard is read even where
    // `keyboard` is off.
    if (keyboard || !buttons) {
        ReadKeyboard();
    } else {
        ReadTouchScreen(*buttons);
    }
    ReadSharedButtons();
    ReadDirectionPad();
    HoldUnderPopup();
    MergeMovement();
}

void InputControl::HoldUnderPopup() {
    const bool covered = HeldByPopup();
    // Once set by a popup, the flag outlives it until both axes are back at zero in the same
    // frame.
    const bool stickPushed = Input::RawAxis("Horizontal") != 0 || Input::RawAxis("Vertical") != 0;
    *stickHeldAcrossPopup_ = covered || (*stickHeldAcrossPopup_ && stickPushed);
    for (std::size_t place = 0; place < std::size(kHolds); ++place) {
        bool& held = this->*kHolds[place];
        const std::uint32_t bit = std::uint32_t{1} << place;
        // Say fire is held as a popup opens: its bit is set and the field cleared. After the popup
        // closes, the next read finds the key still down, but the bit clears the field again. Only
        // a frame that reads the key as up drops the bit, and the next pull then gets through.
        if (covered && held) heldAcrossPopup_ |= bit;
        if (!held) heldAcrossPopup_ &= ~bit;
        if (heldAcrossPopup_ & bit) held = false;
    }
    // The loop above must also run without a popup, to go on blanking old holds and notice when
    // they end. The rest applies only while one is open.
    if (!covered) return;

    for (const auto press : kPresses) this->*press = false;
    for (const WeaponKey& key : kWeaponKeys) this->*key.pressed = false;
    lookX = lookY = 0;
}

void InputControl::ReadKeyboard() {
    ReadDirectionKeys();
    ReadTriggers();
    ReadWeaponKeys();
    const Vec2 look = Look();
    lookX = look.x;
    lookY = look.y;

    reloadPress = Input::Pressed("Reload");
    fireModePress = Input::Pressed("Fire Mode");
    jumpHold = Input::Held("Jump");
    jumpPress = Input::Pressed("Jump");
    crouchHold = Input::Held("Crouch");
    sprintHold = Input::Held("Sprint");
    pausePress = Input::Pressed("Pause");
    selectNextPress = Input::Pressed("Select Next Weapon");
    selectPrevPress = Input::Pressed("Select Previous Weapon");
}

void InputControl::ReadTouchScreen(UIInputManager& buttons) {
    // The on-screen buttons count only while their panel is active; otherwise directions, triggers
    // and weapon keys come from the ordinary inputs.
    const bool shown = managerUI_ && managerUI_->m_GamePlayButtons && managerUI_->m_GamePlayButtons->ActiveSelf();
    if (shown) {
        leftHold = buttons.GetLeft();
        rightHold = buttons.GetRight();
        forwardHold = buttons.GetForward();
        backHold = buttons.GetBack();
        useHold = buttons.GetPickUp();
        fireHold = buttons.GetFire();
        // A toggle, unlike its neighbours, so the field carries over from frame to frame. A popup
        // clears it for good, and zoom has to be tapped again.
        if (buttons.GetZoom()) zoomHold = !zoomHold;
    } else {
        ReadDirectionKeys();
        ReadTriggers();
        ReadWeaponKeys();
    }

    const Vec2 look = Look();
    const float steep = SteepLookFactor();
    lookX = look.x * steep;
    // Turning is always slowed on a steep view, but looking up and down only while a direction is
    // held.
    lookY = look.y * (leftHold || rightHold || forwardHold || backHold ? steep : 1);

    reloadPress = buttons.GetReload();
    jumpPress = buttons.GetJump();
    crouchHold = buttons.GetCrouch();
    sprintHold = buttons.GetRun();
    pausePress = buttons.GetPause();
    selectNextPress = buttons.GetRightSwap();
    selectPrevPress = buttons.GetleftSwap();
}

void InputControl::ReadDirectionKeys() {
    leftHold = Input::Held("Left");
    rightHold = Input::Held("Right");
    forwardHold = Input::Held("Forward");
    backHold = Input::Held("Back");
}

void InputControl::ReadTriggers() {
    // Without the look area, as on the result screen, a click is meant for a button.
    const bool pointing = managerUI_ && managerUI_->m_CameraMovement && !managerUI_->m_CameraMovement->Active();
    fireHold = !pointing && (Input::RawAxis("Xbox R Trigger") > kTriggerPull || Input::Held("Fire"));
    zoomHold = Input::RawAxis("Xbox L Trigger") > kTriggerPull || Input::Held("Zoom");
    useHold = Input::Held("Use");
}

void InputControl::ReadWeaponKeys() {
    for (const WeaponKey& key : kWeaponKeys) this->*key.pressed = Input::Pressed(key.button);
}

void InputControl::ReadSharedButtons() {
    proneHold = Input::Held("Prone");
    leanLeftHold = Input::Held("Lean Left");
    leanRightHold = Input::Held("Lean Right");
    holsterPress = Input::Pressed("Holster Weapon");
    dropPress = Input::Pressed("Drop Weapon");
    bulletTimePress = Input::Pressed("Bullet Time");
    moveHold = Input::Held("Move Object");
    movePress = Input::Pressed("Move Object");
    throwHold = Input::Held("Throw Object");
    helpPress = Input::Pressed("Help");
    restartHold = Input::Held("Restart");
}

// Must run once a frame: a second call would find the holds already set and wipe out the presses.
void InputControl::ReadDirectionPad() {
    const Vec2 pad{Input::Axis("Xbox Dpad X"), Input::Axis("Xbox Dpad Y")};
    Track(pad.x < 0, xboxDpadLeftHold, xboxDpadLeftPress);
    Track(pad.x > 0, xboxDpadRightHold, xboxDpadRightPress);
    Track(pad.y < 0, xboxDpadDownHold, xboxDpadDownPress);
    Track(pad.y > 0, xboxDpadUpHold, xboxDpadUpPress);
}

void InputControl::MergeMovement() {
    const Vec2 stick = StickHeld() ? Vec2(0) : ReadStick("Joystick Move X", "Joystick Move Y", deadzone);
    // Opposite buttons cancel out to 0. The sum is not clamped: a held right button with the stick
    // halfway right gives 1.5.
    moveX = static_cast<float>(rightHold - leftHold) + stick.x;
    moveY = static_cast<float>(forwardHold - backHold) + stick.y;
}

Vec2 InputControl::Look() const {
    const Vec2 stick = ReadStick("Joystick Look X", "Joystick Look Y", deadzone);
    // Mouse travel is added as it is, while the stick gives a rate and is scaled by the frame's
    // time first.
    const Vec2 look{Input::RawAxis("Mouse X") + AccelerateInput(stick.x),
                    Input::RawAxis("Mouse Y") + AccelerateInput(stick.y)};
    return look * (managerUI_ ? managerUI_->GetCameraSensitivity() : 1);
}

float InputControl::SteepLookFactor() const {
    // The angle is taken as the shortest turn from level, so 350 degrees counts as 10. Without a
    // camera the view counts as level and nothing slows.
    const float pitch = m_Camera ? std::abs(DeltaAngle(0, m_Camera->LocalAngles().x)) : 0;
    return pitch > 60 ? m_XLookSlow2 : pitch > 30 ? m_XLookSlow1 : 1;
}

}  // namespace quarry
