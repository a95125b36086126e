#pragma once

#include "engine/ui/Button.h"

namespace quarry {

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup : public Component {
public:
    /// A click on the one that is on switches it off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    Handle<Toggle> chosen_;
};

class Toggle : public Control {
public:
    /// Active while the toggle is on.
    Handle<Object> mark;
    Handle<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` on a change, after the group's other toggle has gone off.
    void SetOn(bool on);
    /// For content, which sets the first state and expects no event.
    void Configure(bool on);

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreate() override;
    void Show();

    bool on_ = false;
};

}  // namespace quarry
