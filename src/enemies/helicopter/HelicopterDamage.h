#pragma once

#include "enemies/vehicle/VehicleDamage.h"

namespace quarry {

class CubePickupManager;

/// Shot down, a helicopter gives one burst of cubes for each material of its body.
class HelicopterDamage : public VehicleDamage {
public:
    /// With none, the level's.
    Handle<CubePickupManager> cubePickUpManager;
    /// With none, those of "Helicopter_obj" and "Turret_gun".
    Handle<Renderer> helicopterSkinnedRenderer;
    Handle<Renderer> turretSkinnedRenderer;

private:
    void OnStart() override;
    void Die() override { BlockyExplosion(); }
    void BlockyExplosion();
};

}  // namespace quarry
