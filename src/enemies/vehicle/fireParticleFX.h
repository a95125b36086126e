#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Switches an effect off a second after it was switched on, ready for the next shot.
class fireParticleFX : public Behaviour {
    void OnEnable() override { Start(disableFX()); }

    Routine disableFX();
};

}  // namespace quarry
