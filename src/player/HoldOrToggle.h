#pragma once

namespace quarry {

/// How a button works a switch such as sprinting or aiming. With `both`, a tap toggles and a long press holds.
enum class PressMode { hold, toggle, both };

/// Turns the presses and releases of one button into changes of a switch that others may also turn off.
class HoldOrToggle {
public:
    void Update(bool held, PressMode mode, bool& active);

private:
    bool held_ = false;
    float pressTime_ = 0;
};

}  // namespace quarry
