#pragma once

#include <optional>
#include <string_view>

namespace quarry {

/// Anything that is either held or not. Letters and digits are named after their place on a US keyboard.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Enter, Tab, Backspace, Shift, Control, Alt,
    Mouse1, Mouse2, Mouse3,  ///< left, right, middle
    PadA, PadB, PadX, PadY, PadSelect, PadStart, PadLeftStick, PadRightStick, PadLeftBumper, PadRightBumper,
    PadLeft, PadRight, PadUp, PadDown,
    // clang-format on

    /// The game never sees this one: it arrives as `Pause` while the mouse is captured, and otherwise as `Back`.
    Escape,
    Pause,
    /// The device's back key.
    Back,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Back) + 1;

/// The sticks run from -1 to 1, positive right and up; the triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

/// By the names above, except that the digits are "0" to "9".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace quarry
