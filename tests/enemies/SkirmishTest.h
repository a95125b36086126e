#pragma once

#include "core/BlockCurrency.h"
#include "enemies/roamer/EnemyManager.h"
#include "engine/render/Camera.h"
#include "level/CubePickup.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"
#include "weapons/RangeTest.h"

namespace quarry {

/// A hardy player at the origin of a walkable field, facing along z.
class SkirmishTest : public RangeTest {
protected:
    static constexpr float kHardy = 5000;

    /// `enemies` are the entries of the manager's `children`; `scenery` are further lines of the scene.
    void OpenField(std::string_view enemies, std::string_view scenery = {}) {
        OpenObjects(fmt::format(R"(
Player start: {{base: player/player}}
Ground: {{base: blocks/grass, position: [0, -1, 15], scale: [60, 2, 70], NavMeshSurface: {{layers: World}}}}
Cubes: {{base: level/cubes}}
Enemies: {{EnemyManager: {{}}, children: {{{}}}}}
{})",
                                enemies, scenery));
        Player().hitPoints = Player().maximumHitPoints = kHardy;
    }

    static float DamageTaken() { return kHardy - Player().hitPoints; }
    static int EnemiesLeft() { return Locator::Get<EnemyManager>()->Children(); }
    static void MovePlayer(Vec3 feet) { Player().FPSWalkerComponent->Teleport(feet + kUp * 1.05f); }
    float DistanceTo(std::string_view name) {
        return Length(Flat(Named(name).transform().Position() - Player().transform().Position()));
    }

    /// Keeps the sights on a point of an object and the trigger down, until `done` holds.
    [[nodiscard]] bool ShootAt(Handle<Object> target, float height, FunctionRef<bool()> done) {
        Draw(WeaponID::AK47).ammo = 500;
        Hold(Key::Mouse1);
        const bool finished = Until([&] {
            if (target) Face(target->transform().Position() + kUp * height);
            return done();
        });
        Release(Key::Mouse1);
        return finished;
    }

private:
    static void Face(Vec3 point) {
        SmoothMouseLook& look = *Player().MouseLookComponent;
        const Vec3 angles = EulerAngles(LookRotation(point - Camera::Main()->transform().Position()));
        look.rotationX = angles.y - look.recoilX;
        look.rotationY = -DeltaAngle(0, angles.x) - look.recoilY;
    }
};

}  // namespace quarry
