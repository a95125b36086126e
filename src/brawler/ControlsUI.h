#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The box that lists the brawler's controls.
class ControlsUI : public Behaviour {
private:
    void OnImmediateDraw() override;
};

}  // namespace quarry
