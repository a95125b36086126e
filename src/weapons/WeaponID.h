#pragma once

namespace quarry {

/// Every weapon that the player can hold. The members' names are part of stored keys: never rename one.
enum class WeaponID {
    Unarmed,
    Machete,
    M1911,
    Shotgun,
    MP5,
    AK47,
    M4,
    Sniper,
    Sword,
    Bow,
    WandFire,
    WandIce,
    WandLightning,
    WandEarth,
    WandArcane,
    WandShadow,
    WandWind,
    WandWater,
    WandLight,
    WandLife,
    Saber,
    TommyGun,
    SwatRifle,
    Crossbow,
    Glock,
    LaserCannon,
    ArmySniper,
    FireBow,
    IceBow,
    PlasmaBow,
    AUG,
    SCAR,
    HuntingRifle,
    Barrett50,
    RedSword,
    BlueSword,
    GreenSaber,
    EMGun,
    PulseRifle,
    RayPistol,
    PlasmaGun,
    FusionGun,
    RayBlaster,
    ProtonRifle,
    RailGun,
    DualBlade,
    LugerPistol,
    RepeatingCrossbow,
    Musket,
    Katana,
    SimpleCrossbow,
    Handgun9mm,
    AK_47,
    M15,
    MiniUzi,
    HeavyShotgun,
    GrenadeLauncher,
};

constexpr int kWeaponCount = static_cast<int>(WeaponID::GrenadeLauncher) + 1;

/// A weapon's class, which picks the camera's motion during a magazine reload.
enum class WeaponType {
    None,
    Bullpup,
    AssaultRifle,
    BattleRifles,
    MultipleBarrel,
    Pistols,
    Revolvers,
    SubmachineGuns,
    Carbines,
    Shotguns,
    SniperRifles,
    MachineGuns,
    RecoillessRifles,
    GrenadeLaunchers,
    BlowForward,
};

/// An upgrade level, also known as `WeaponUpgrade::ID`. The members' names are part of stored keys.
enum class WeaponUpgradeID { None, Upgrade1, Upgrade2, Upgrade3 };

/// The slot of a weapon model that an upgrade's part fills. The members' names are part of stored keys.
enum class WeaponAttachType { None, Clip, Scope, Muzzle, Other };

}  // namespace quarry
