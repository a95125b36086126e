#pragma once

#include "enemies/vehicle/VehicleDamage.h"

namespace quarry {

/// A tank's hit points. It tells its state controller when they have run out.
class TankDamaged : public VehicleDamage {
public:
    /// Multiplies every hit.
    int damageDealt = 1;
    Handle<Renderer> tankRenderer;
    Handle<Renderer> cannonRenderer;
    Handle<Renderer> barrelRenderer;

    /// Blackens the wreck, and removes it a moment later.
    void TankDisabled();

private:
    void OnStart() override;
    int DamageFactor() const override { return damageDealt; }
    void Die() override;
};

}  // namespace quarry
