#pragma once

#include "enemies/vehicle/VehicleDamage.h"
#include "engine/content/Asset.h"

namespace quarry {

class Material;

/// A drone's hit points. The last hit sends "DestroyVehicle" to its object.
class FlyingObjectDamaged : public VehicleDamage {
public:
    /// Multiplies every hit.
    int damageValue = 1;
    /// A hit flashes the first kind, and then the second.
    std::vector<Handle<Renderer>> vehicleRenderers;
    std::vector<Handle<Renderer>> vehicleSkinRenderers;

    /// What colours its cubes; it may have none.
    AssetPtr<Material> GetVehicleMaterial() const;

private:
    void OnStart() override;
    int DamageFactor() const override { return damageValue; }
    void Flash() override;
    void Die() override;

    RedFlash skinFlash_;
};

}  // namespace quarry
