#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Slider;

/// Holds a stamina bar, for a scene that shows its own instead of the HUD's.
class FPSUI : public Behaviour {
public:
    /// The newest.
    static inline Handle<FPSUI> instance;
    Handle<Slider> StaminaBar;

    void SetStamina(float current, float max);

private:
    void OnCreate() override { instance = this; }
};

}  // namespace quarry
