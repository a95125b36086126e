/*
 * Lists the members of the four weapon enums for the reflection system, with the spelling and
 * order of their declarations.
 */
#include "weapons/WeaponID.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

// AK47 and AK_47 are two separate weapons. kWeaponCount is derived from GrenadeLauncher, so a
// member added behind that one must also take its place there.
REFLECT_ENUM(WeaponID, Unarmed, Machete, M1911, Shotgun, MP5, AK47, M4, Sniper, Sword, Bow, WandFire, WandIce,
             WandLightning, WandEarth, WandArcane, WandShadow, WandWind, WandWater, WandLight, WandLife, Saber,
             TommyGun, SwatRifle, Crossbow, Glock, LaserCannon, ArmySniper, FireBow, IceBow, PlasmaBow, AUG, SCAR,
             HuntingRifle, Barrett50, RedSword, BlueSword, GreenSaber, EMGun, PulseRifle, RayPistol, PlasmaGun,
             FusionGun, RayBlaster, ProtonRifle, RailGun, DualBlade, LugerPistol, RepeatingCrossbow, Musket, Katana,
             SimpleCrossbow, Handgun9mm, AK_47, M15, MiniUzi, HeavyShotgun, GrenadeLauncher);

REFLECT_ENUM(WeaponType, None, Bullpup, AssaultRifle, BattleRifles, MultipleBarrel, Pistols, Revolvers, SubmachineGuns,
             Carbines, Shotguns, SniperRifles, MachineGuns, RecoillessRifles, GrenadeLaunchers, BlowForward);

REFLECT_ENUM(WeaponUpgradeID, None, Upgrade1, Upgrade2, Upgrade3);

REFLECT_ENUM(WeaponAttachType, None, Clip, Scope, Muzzle, Other);

}  // namespace quarry
