#pragma once

#include "level/SelfHiding.h"

namespace quarry {

/// Switches an effect off a second after it was switched on, ready for the next shot.
class fireParticleFX : public SelfHiding {
    void OnEnable() override { Start("disableFX", HideAfter(1)); }
};

}  // namespace quarry
