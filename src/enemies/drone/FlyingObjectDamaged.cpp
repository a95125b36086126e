/*
 * Supplies VehicleDamage with a drone's damage factor, its flash and its death.
 */
#include "enemies/drone/FlyingObjectDamaged.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace quarry {

REFLECT(FlyingObjectDamaged, BASE(VehicleDamage), AMOUNTS(damageValue),
        CONFIGURED(vehicleRenderers, vehicleSkinRenderers));

void FlyingObjectDamaged::OnStart() {
    for (const auto& part : vehicleRenderers) flash_.Add(part);
    for (const auto& part : vehicleSkinRenderers) skinFlash_.Add(part);
}

void FlyingObjectDamaged::Flash() {
    constexpr float kSeconds = 0.5f;
    if (vehicleRenderers.empty()) return skinFlash_.Play(*this, kSeconds);

    flash_.Play(*this, kSeconds);
    // Drops the second flash still waiting from an earlier hit. After hits at 0 and 0.3 seconds it
    // starts at 0.8, not at 0.5 as well.
    CancelCalls();
    CallLater(kSeconds, [this] { skinFlash_.Play(*this, kSeconds); });
}

void FlyingObjectDamaged::Die() {
    Log::Info("Is dead");
    // FlyingObjectStatesController has the operation of this name, which destroys the object.
    if (!object().Send("DestroyVehicle")) Log::Error("Nothing on \"{}\" receives DestroyVehicle", object().Name());
}

AssetPtr<Material> FlyingObjectDamaged::GetVehicleMaterial() const {
    if (!vehicleRenderers.empty()) return vehicleRenderers.front()->OwnMaterial();
    if (vehicleSkinRenderers.empty()) return {};
    const Renderer::Materials& skins = vehicleSkinRenderers.front()->OwnMaterials();
    // The second material if there are several, else the first.
    return skins[skins.size() > 1 ? 1 : 0];
}

}  // namespace quarry
