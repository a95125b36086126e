/*
 * Collects the renderers of a helicopter's body and gun for the hit flash of `VehicleDamage`, and
 * replaces the helicopter with cubes when it dies.
 */
#include "enemies/helicopter/HelicopterDamage.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "level/CubePickupManager.h"

namespace quarry {
namespace {

Handle<Renderer> FindPart(const Object& vehicle, std::string_view name) {
    // The name must match exactly, and the first match wins.
    for (const Handle<Renderer>& part : vehicle.GetAllInChildren<Renderer>()) {
        if (part->object().Name() == name) return part;
    }
    return {};
}

}  // namespace

REFLECT(HelicopterDamage, BASE(VehicleDamage),
        CONFIGURED(cubePickUpManager, helicopterSkinnedRenderer, turretSkinnedRenderer));

void HelicopterDamage::OnStart() {
    if (!helicopterSkinnedRenderer) helicopterSkinnedRenderer = FindPart(object(), "Helicopter_obj");
    if (!turretSkinnedRenderer) turretSkinnedRenderer = FindPart(object(), "Turret_gun");
    flash_.Add(helicopterSkinnedRenderer);
    flash_.Add(turretSkinnedRenderer);
}

void HelicopterDamage::BlockyExplosion() {
    if (helicopterSkinnedRenderer) {
        // Three materials give three bursts at the same spot; the turret's materials give none.
        for (const auto& skin : helicopterSkinnedRenderer->OwnMaterials()) {
            BurstIntoCubes(transform().Position(), skin, cubePickUpManager);
        }
    }
    // Outside the check, so a helicopter without a body renderer still goes, just without cubes.
    Destroy(object());
}

}  // namespace quarry
