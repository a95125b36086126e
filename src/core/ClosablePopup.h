#pragma once

#include "core/BackButton.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// A popup that is on the back key's stack while it shows, and that closing simply hides.
class ClosablePopup : public Behaviour, public IPopup {
public:
    void RemovePopup() override { object().SetActive(false); }

protected:
    void OnEnable() override { BackButton::AddPopup(this); }
    void OnDisable() override { BackButton::RemovePopup(this); }
};

}  // namespace quarry
