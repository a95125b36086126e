#pragma once

#include "enemies/vehicle/VehicleDamage.h"

namespace quarry {

/// Shot down, a helicopter gives one burst of cubes for each material of its body.
class HelicopterDamage : public VehicleDamage {
public:
    Handle<Renderer> helicopterSkinnedRenderer;
    Handle<Renderer> turretSkinnedRenderer;

private:
    void OnStart() override;
    void Die() override;
};

}  // namespace quarry
