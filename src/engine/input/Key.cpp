/*
 * Looks keys up by name. The position of a name in the table is the number of its `Key`, so table
 * and enum must keep the same order. The assertion compares only their lengths and would not
 * notice two names swapped.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <iterator>

namespace quarry {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Space", "Enter", "Tab", "Backspace", "Shift", "Control", "Alt",
    "Mouse1", "Mouse2", "Mouse3",
    "PadA", "PadB", "PadX", "PadY", "PadSelect", "PadStart", "PadLeftStick", "PadRightStick",
    "PadLeftBumper", "PadRightBumper", "PadLeft", "PadRight", "PadUp", "PadDown",
    "Escape", "Pause", "Back",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // The match is exact, case included. "0" stands at index 26, after the 26 letters, which is
    // the value of `Key::Digit0`.
    const auto found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<Key>(found - kNames);
}

}  // namespace quarry
