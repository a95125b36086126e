/*
 * Answers the bot's questions by looking straight at the scene: physics queries find enemies and
 * test shots, searches by component type find pickups, and the navigation mesh measures walks.
 * Nothing is kept between calls, so an answer holds only for the moment it was asked.
 */
#include "playtest/bot/Senses.h"

#include <algorithm>

#include "core/Layers.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "level/CubePickup.h"
#include "player/FPSPlayer.h"
#include "player/HealthPickup.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry::playtest::Senses {

namespace {

constexpr float kLevelRadius = 500;
constexpr float kHurtBelow = 60;

// Scores in tiers: 0 when locked, unarmed or empty, 1 for a weapon that swings, 2 and up for a
// loaded gun, so one last bullet still beats a blade.
float Worth(const Weapon& weapon) {
    if (!weapon.unlocked || weapon.unarmed) return 0;
    if (weapon.Swings()) return 1;
    if (weapon.bulletsLeft + weapon.ammo == 0) return 0;

    // Pellets scatter, and a finger only pumps so fast.
    const float pellets = std::sqrt(static_cast<float>(weapon.projectileCount));
    // The fire rate is the time between shots, and its lower limit also prevents a division by
    // zero. Damage 10, 4 pellets and a semi-automatic rate of 0.1 give 2 + 10 * 2 / 0.25 = 82.
    return 2 +
           static_cast<float>(weapon.damage()) * pellets / std::max(weapon.fireRate(), weapon.semiAuto ? 0.25f : 0.1f);
}

bool Carries(const PlayerWeapons& inventory, WeaponID id) {
    return inventory[id] && inventory[id]->unlocked;
}

}  // namespace

Vec3 Feet(const FPSPlayer& player) {
    const Bounds body = player.Get<Collider>()->WorldBounds();
    return {body.Center().x, body.min.y, body.Center().z};
}

std::vector<Handle<Collider>> Enemies(const FPSPlayer& player) {
    const Vec3 here = player.transform().Position();
    auto enemies = Physics::OverlapSphere(here, kLevelRadius, LayerMask::Of({Layer::Characters, Layer::Vehicles}));
    std::ranges::stable_sort(enemies, {},
                             [&](const auto& enemy) { return Distance(enemy->transform().Position(), here); });
    return enemies;
}

std::optional<Vec3> ClearShotAt(const Collider& enemy) {
    const Vec3 eyes = Camera::Main()->transform().Position();
    const Bounds body = enemy.WorldBounds();
    for (float height : {0.1f, 0.38f}) {
        // Heights count from the centre as a share of the whole body, so 0.5 would be the very
        // top. A body 2 tall is tried at 0.2, then at 0.76 above its centre.
        const Vec3 point = body.Center() + kUp * (body.Size().y * height);
        const auto hit = Physics::Linecast(eyes, point, Mask::PlayerShots & ~LayerMask::Of({Layer::Water}));
        // Anything else struck first blocks the shot, and so does a line that strikes nothing.
        if (hit && hit->collider.Find() == &enemy) return point;
    }
    return std::nullopt;
}

std::vector<Handle<Transform>> Supplies(const FPSPlayer& player, const PlayerWeapons& inventory) {
    std::vector<Handle<Transform>> supplies;
    for (const auto& pickup : FindAll<WeaponPickupC17>()) {
        const bool bareHanded = !inventory.activeWeapon || inventory.activeWeapon->unarmed;
        if (bareHanded || !Carries(inventory, pickup->weaponID)) supplies.emplace_back(pickup->transform());
    }
    for (const auto& pickup : FindAll<AmmoPickupC17>()) {
        if (!Carries(inventory, pickup->weaponID)) continue;
        const Weapon& weapon = *inventory[pickup->weaponID];
        // With 30 bullets per clip, a reserve of 59 still wants more and 60 does not; bullets
        // already loaded don't count.
        if (weapon.ammo < 2 * weapon.bulletsPerClip) supplies.emplace_back(pickup->transform());
    }
    for (const auto& cube : FindAll<CubePickup>()) supplies.emplace_back(cube->transform());
    if (player.hitPoints < kHurtBelow) {
        for (const auto& pickup : FindAll<HealthPickup>()) supplies.emplace_back(pickup->transform());
    }
    return supplies;
}

Handle<Weapon> BestWeapon(const PlayerWeapons& inventory) {
    // The earlier weapon wins a tie.
    const auto best =
        std::ranges::max_element(inventory.weapons, {}, [](const auto& weapon) { return Worth(*weapon); });
    return best == inventory.weapons.end() ? nullptr : *best;
}

std::optional<float> WalkingDistance(Vec3 from, Vec3 to) {
    const auto way = NavMesh::FindWay(from, to);
    // A way may end short of the goal, so its end must lie close to it, with height checked apart
    // from ground distance.
    const bool arrives = way && Length(Flat(way->end - to)) < 1 && std::abs(way->end.y - to.y) < 2;
    return arrives ? std::optional(way->length) : std::nullopt;
}

}  // namespace quarry::playtest::Senses
