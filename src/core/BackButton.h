#pragma once

#include "engine/scene/Handle.h"

namespace quarry {

/// A component that the back key can close. It calls `BackButton::AddPopup(this)` in `OnEnable` and
/// `BackButton::RemovePopup(this)` in `OnDisable`.
class IPopup {
public:
    /// Closes the popup as its own close control would.
    virtual void RemovePopup() = 0;

protected:
    ~IPopup() = default;
};

/// The stack of open popups, and what the back key does.
namespace BackButton {

void AddPopup(Handle<IPopup> popup);
void RemovePopup(Handle<IPopup> popup);
/// Empty when none is open.
Handle<IPopup> TopPopup();

/// Polls the key; the launch controller calls it once a frame.
void Update();
/// Closes the top popup or, with none open, leaves the screen.
void Press();

}  // namespace BackButton

}  // namespace quarry
