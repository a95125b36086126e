#pragma once

namespace quarry {

/// The stats of a weapon that upgrades change, or the change that one upgrade makes. Also `Weapon::Values`.
struct WeaponValues {
    /// Of one pellet.
    int damage = 0;
    /// Seconds between two shots.
    float fireRate = 0;
    float range = 0;
    /// Degrees, while aiming down the sights.
    float fov = 0;

    bool operator==(const WeaponValues&) const = default;
};

/// Adding makes a weapon better, so it shortens the delay between shots. Only a scope changes the field of view.
constexpr WeaponValues operator+(const WeaponValues& a, const WeaponValues& b) {
    return {a.damage + b.damage, a.fireRate - b.fireRate, a.range + b.range, a.fov};
}
constexpr WeaponValues operator-(const WeaponValues& a, const WeaponValues& b) {
    return {a.damage - b.damage, a.fireRate + b.fireRate, a.range - b.range, a.fov};
}

}  // namespace quarry
