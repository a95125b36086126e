#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Switches its object off unless the game is played by touch.
class TouchOnly : public Behaviour {
private:
    void OnStart() override;
};

}  // namespace quarry
