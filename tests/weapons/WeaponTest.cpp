/*
 * Fires, swings and reloads weapons on the range through simulated keys, then reads the effect
 * from ammunition counts, the damage to a target and the objects left in the scene. A typical test
 * opens the range, draws a weapon, overrides some of its fields to make the timing or the counts
 * exact, and plays a set time before checking. TakeDamage() heals the dummy as it reads, so each
 * call reports only the shots since the last one. Waits are tied to the weapon's own reload and
 * fire times, and moving one can shift a check to the other side of an event.
 */
#include <limits>

#include "core/Layers.h"
#include "enemies/helicopter/HelicopterDamage.h"
#include "enemies/tank/TankDamaged.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "level/BreakableObject.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"
#include "weapons/AmmoText.h"
#include "weapons/RangeTest.h"
#include "weapons/ShellEjection.h"
#include "weapons/VisibleProjectile.h"
#include "weapons/WeaponEffects.h"
#include "weapons/WeaponStats.h"

namespace quarry {
namespace {

using WeaponTest = RangeTest;

TEST_F(WeaponTest, EveryWeaponIsDrawnUsedAndReloaded) {
    OpenRange();
    for (int value = kWeaponCount - 1; value >= 0; --value) {
        const auto id = static_cast<WeaponID>(value);
        SCOPED_TRACE(NameOf(id));
        Weapon& weapon = Draw(id);
        ASSERT_EQ(Inventory().activeWeapon, Handle<Weapon>(weapon));
        EXPECT_TRUE(weapon.mySprite);

        // Loaded and reserve rounds are added up, so the checks below hold wherever a round
        // currently is.
        const int carried = weapon.bulletsLeft + weapon.ammo;
        Click(Key::Mouse1);
        // Gives blows that land after a delay the time to arrive.
        Seconds(0.4f);
        EXPECT_EQ(TakeDamage() > 0, !weapon.unarmed);
        if (weapon.unarmed) continue;
        EXPECT_EQ(weapon.stats->weapon()->id, id);
        EXPECT_EQ(weapon.stats->upgrade.size(), 3u);

        const int left = weapon.bulletsLeft + weapon.ammo;
        // Swinging weapons hurt without spending rounds.
        EXPECT_EQ(left < carried, !weapon.Swings());
        Seconds(weapon.fireRate());
        Click(Key::R);
        // A weapon that swings has lost nothing and passes at once; the others have three seconds
        // to fill up.
        EXPECT_TRUE(Until([&] { return weapon.bulletsLeft == weapon.bulletsPerClip; }, 3));
        // Reloading only moves rounds from the reserve, so the sum must not change.
        EXPECT_EQ(weapon.bulletsLeft + weapon.ammo, left);
    }
}

TEST_F(WeaponTest, TheModeKeyCyclesThroughAutomaticSemiAndBurst) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::M4);
    rifle._values.fireRate = 0.1f;

    // At 0.1 seconds a shot, holding for 0.75 seconds fires at 0, 0.1 and so on to 0.7, which
    // makes 8. Semi gives 1 and burst 3, and the last 8 shows that the cycle has come round to
    // automatic.
    for (const int shots : {8, 1, 3, 8}) {
        rifle.bulletsLeft = 30;
        HoldFor(Key::Mouse1, 0.75f);
        EXPECT_EQ(30 - rifle.bulletsLeft, shots);
        EXPECT_EQ(TakeDamage(), shots * rifle.damage());
        Click(Key::B);
    }
}

TEST_F(WeaponTest, TheModeKeyCountsAlsoInAFrameWithoutAPhysicsStep) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::M4);
    // Without the burst mode the key merely flips semiAuto, so a press that is lost or counted
    // twice leaves the old value and is caught.
    rifle.burstAndAuto = false;
    for (int press = 0; press < 6; ++press) {
        const bool before = rifle.semiAuto;
        Hold(Key::B);
        Frames(3);
        Release(Key::B);
        Frames(4);
        EXPECT_NE(rifle.semiAuto, before) << press;
    }
}

TEST_F(WeaponTest, AnEmptyWeaponClicksOnceForEachPull) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::AK47);
    // The reserve is emptied too, as otherwise the trigger would start a reload.
    rifle.bulletsLeft = rifle.ammo = 0;
    HoldFor(Key::Mouse1, 0.5f);
    HoldFor(Key::Mouse1, 0.5f);
    // One click for each pull, however long the trigger is held.
    EXPECT_EQ(Run::Get<Mixer>().TimesStarted("weapons/dry"), 2);
    EXPECT_EQ(TakeDamage(), 0);
}

TEST_F(WeaponTest, ABurstFinishesAfterTheTriggerIsLetGo) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::M15);
    Press(Key::F);
    Seconds(1);
    // F fires as well, and one short press must still spend the whole burst of three.
    EXPECT_EQ(rifle.bulletsLeft, rifle.bulletsPerClip - 3);
}

TEST_F(WeaponTest, ASwingLandsAfterItsDelay) {
    OpenRange();
    Weapon& sword = Draw(WeaponID::Sword);
    sword.meleeSwingDelay = 0.5f;
    Press(Key::Mouse1);
    Seconds(0.4f);
    EXPECT_EQ(TakeDamage(), 0);
    Seconds(0.2f);
    // By now 0.6 seconds have passed, just beyond the delay of 0.5.
    EXPECT_EQ(TakeDamage(), sword.damage());
}

TEST_F(WeaponTest, AMagazineLoadsWhatTheReserveHasAfterOneWait) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::AK47);
    // The magazine holds 30 and starts with 12, so it wants 18. A reserve of 100 gives them and
    // keeps 82, a reserve of 10 gives all it has for 22, and an empty one changes nothing.
    for (const auto& [reserve, clipAfter, reserveAfter] : {std::tuple{100, 30, 82}, {10, 22, 0}, {0, 12, 0}}) {
        rifle.bulletsLeft = 12;
        rifle.ammo = reserve;
        Press(Key::R);
        // The trigger is held through most of the reload to show that it neither fires nor
        // shortens it. With no reserve there is no reload to protect, and holding it would spend a
        // round.
        if (reserve > 0) HoldFor(Key::Mouse1, rifle.reloadTime - 0.2f);
        EXPECT_EQ(rifle.bulletsLeft, 12);
        Seconds(0.3f);
        EXPECT_EQ(std::pair(rifle.bulletsLeft, rifle.ammo), std::pair(clipAfter, reserveAfter));
    }
}

TEST_F(WeaponTest, ASprintAbandonsAnEarlyReloadAndCompletesALateOne) {
    OpenRange("");
    Weapon& rifle = Draw(WeaponID::AK47);
    // Sprinting after a tenth of the reload time loses the reload; after six tenths the magazine
    // is filled at once.
    for (const auto& [share, clipAfter] : {std::pair{0.1f, 12}, {0.6f, 30}}) {
        rifle.bulletsLeft = 12;
        Hold(Key::W);
        Seconds(0.5f);
        Press(Key::R);
        Seconds(rifle.reloadTime * share);
        Hold(Key::Shift);
        Seconds(0.3f);
        EXPECT_FALSE(Reloading());
        EXPECT_FALSE(rifle.canShoot);
        EXPECT_EQ(rifle.bulletsLeft, clipAfter);

        Release(Key::Shift);
        Release(Key::W);
        // Waiting a full reload time shows that an abandoned reload does not resume by itself and
        // a completed one is not paid twice.
        Seconds(rifle.reloadTime);
        EXPECT_EQ(rifle.bulletsLeft, clipAfter);
        EXPECT_TRUE(rifle.canShoot);
    }
}

TEST_F(WeaponTest, SwitchingAbandonsAReload) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::AK47);
    rifle.bulletsLeft = 12;
    Press(Key::R);
    Draw(WeaponID::M1911);
    EXPECT_FALSE(Reloading());
    Draw(WeaponID::AK47);
    EXPECT_EQ(rifle.bulletsLeft, 12);
}

TEST_F(WeaponTest, ShellsLoadOneByOneAndTheLastBlocksFiring) {
    OpenRange();
    Weapon& shotgun = Draw(WeaponID::Shotgun);
    shotgun.bulletsLeft = 2;
    Press(Key::R);
    // The first shell goes in almost at once, so the count is 3 before any reload time has passed.
    Frames(3);
    for (int shells = 3; shells < 6; ++shells) {
        EXPECT_EQ(shotgun.bulletsLeft, shells);
        // The small margin puts each check just after a shell has gone in; the last round of the
        // loop loads the sixth.
        Seconds(shotgun.reloadTime + 0.02f);
    }
    // The weapon is full but still in its closing phase, so this pull must not fire.
    Click(Key::Mouse1);
    EXPECT_EQ(shotgun.bulletsLeft, 6);

    Seconds(shotgun.reloadLastTime);
    Click(Key::Mouse1);
    EXPECT_EQ(shotgun.bulletsLeft, 5);
    // Four shells came out of a reserve of 24.
    EXPECT_EQ(shotgun.ammo, 20);
}

TEST_F(WeaponTest, AShellReloadOfTheLargestCountsSaturatesAndFires) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    OpenRange();
    Weapon& shotgun = Draw(WeaponID::Shotgun);
    shotgun.bulletsPerClip = shotgun.ammo = kLargest;
    shotgun.bulletsToReload = 1 << 30;  // two loads, whose sum is past the integers
    shotgun.bulletsLeft = 0;
    Press(Key::R);
    Seconds(2 * shotgun.reloadTime + shotgun.reloadLastTime + 0.1f);
    // The first load takes 2^30 and leaves 2^30 - 1 in the reserve. The second takes just that
    // remainder, which ends exactly at the largest integer.
    EXPECT_EQ(std::pair(shotgun.bulletsLeft, shotgun.ammo), std::pair(kLargest, 0));
    Click(Key::Mouse1);
    EXPECT_EQ(shotgun.bulletsLeft, kLargest - 1);
}

TEST_F(WeaponTest, TheTriggerCutsAShellReloadShortAfterTwoShells) {
    OpenRange();
    Weapon& shotgun = Draw(WeaponID::Shotgun);
    shotgun.bulletsLeft = 0;
    // In automatic mode a trigger that stays down keeps asking for a shot, so the same pull that
    // starts the reload also ends it.
    shotgun.semiAuto = false;
    Hold(Key::Mouse1);
    ASSERT_TRUE(Until([&] { return shotgun.shooting; }, 1));
    EXPECT_FALSE(Reloading());
    // Two shells went in and one was fired at once: 24 - 2 leaves 22 in the reserve.
    EXPECT_EQ(std::pair(shotgun.bulletsLeft, shotgun.ammo), std::pair(1, 22));
}

TEST_F(WeaponTest, SomeWeaponsRefuseUnderWater) {
    OpenRange(fmt::format("{}\nPool: {{base: zones/water, position: [0, 10, 0], scale: 20}}", kDummy));
    // With the gun lowered for swimming, the test could not tell the two weapons apart.
    Player().FPSWalkerComponent->lowerGunForSwim = false;
    for (const auto& [id, fires] : {std::pair{WeaponID::PulseRifle, false}, {WeaponID::M1911, true}}) {
        Weapon& weapon = Draw(id);
        Hold(Key::Mouse1);
        Frames(3);
        EXPECT_EQ(weapon.bulletsLeft < weapon.bulletsPerClip, fires);
        // Holds for the pistol too, which fires under water but shows no muzzle light.
        EXPECT_FALSE(weapon.muzzleLightObj->Get<Light>()->Enabled());
        Release(Key::Mouse1);
    }
}

TEST_F(WeaponTest, PelletsEachHurtButFleshTakesNoMark) {
    OpenRange();
    Weapon& shotgun = Draw(WeaponID::Shotgun);
    Press(Key::Mouse1);
    // A single pull sends eight pellets, and the damage of each is counted in full.
    EXPECT_EQ(TakeDamage(), 8 * shotgun.damage());
    EXPECT_THAT(FindAll<FadeOutDecals>(), testing::IsEmpty());
    EXPECT_EQ(Inventory().Get<WeaponEffects>()->hitVolumeAmt, 0.35f);
}

TEST_F(WeaponTest, TheLayerDecidesWhoIsHurt) {
    OpenRange(R"(Dummy: {base: props/breakable_crate, position: [0, 2, 3], scale: 2, Stats: {}})");
    Weapon& pistol = Draw(WeaponID::M1911);
    // Lets shots hit everything but the player's own body, so that the layers below differ only in
    // who is hurt.
    pistol.bulletMask = ~Mask::PlayerBody;
    const float damage = static_cast<float>(pistol.damage());
    BreakableObject& crate = Named<BreakableObject>("Dummy");

    // The crate carries both kinds of health, and only its layer changes between shots. World
    // hurts neither.
    for (const auto& [layer, toCrate, toStats] : {std::tuple{Layer::Breakables, damage, 0.f},
                                                  {Layer::Explosives, damage, 0.f},
                                                  {Layer::Characters, 0.f, damage},
                                                  {Layer::World, 0.f, 0.f}}) {
        crate.hitPoints = 500;
        crate.object().SetLayer(layer);
        HoldFor(Key::Mouse1, 0.3f);
        EXPECT_EQ(500 - crate.hitPoints, toCrate) << layer;
        EXPECT_EQ(TakeDamage(), toStats) << layer;
    }

    EXPECT_EQ(FindAll<FadeOutDecals>().size(), 4u);
    // The last shot, on World, took nothing, so exactly 500 hit points are left to destroy. The
    // four marks must go with the crate.
    crate.ApplyDamage(500);
    Frames(2);
    EXPECT_THAT(FindAll<FadeOutDecals>(), testing::IsEmpty());
}

TEST_F(WeaponTest, AVehicleIsHurtAsATankBeforeAsAHelicopterAndKeepsItsMarks) {
    OpenRange(
        "Dummy: {layer: Vehicles, tag: Metal, position: [0, 2, 3], BoxCollider: {size: [4, 4, 1]},"
        " HelicopterDamage: {health: 1000}, TankDamaged: {health: 1000}}");
    Weapon& pistol = Draw(WeaponID::M1911);
    Click(Key::Mouse1);
    EXPECT_EQ(Named<TankDamaged>("Dummy").health, 1000 - pistol.damage());
    // Both components sit on one object, and the tank's alone takes the damage.
    EXPECT_EQ(Named<HelicopterDamage>("Dummy").health, 1000);
    ASSERT_EQ(FindAll<FadeOutDecals>().size(), 1u);
    // The mark hangs two levels below the vehicle, with an object in between, so it moves along
    // with it.
    EXPECT_EQ(FindAll<FadeOutDecals>()[0]->transform().Parent()->Parent().Find(), &Named("Dummy").transform());
}

TEST_F(WeaponTest, AShotHurtsOnlyTheFirstReceiverOfAProp) {
    OpenRange(
        "Dummy: {base: props/breakable_crate, position: [0, 2, 3], scale: 2, ExplosiveObject: {stats: .}, Stats: {}}");
    const float intact = Named<BreakableObject>("Dummy").hitPoints;
    Draw(WeaponID::M1911);
    Click(Key::Mouse1);
    EXPECT_LT(Named<BreakableObject>("Dummy").hitPoints, intact);
    // The crate could also be hurt through its Stats, but the shot has already been spent on the
    // breakable part.
    EXPECT_EQ(TakeDamage(), 0);
}

TEST_F(WeaponTest, TheSurfaceAndTheWeaponChooseTheImpactAndTheMark) {
    OpenRange("Wall: {layer: World, position: [0, 2, 2.5], BoxCollider: {size: [4, 4, 1]}}");
    using enum WeaponID;
    // An empty mark means that none is left. Metal shows that the weapon counts as well as the
    // surface: a bullet dents it, the sword scratches it and the machete leaves nothing.
    const struct {
        WeaponID weapon;
        std::string tag, impact, mark;
    } cases[] = {
        {M1911, "Stone", "stone", "chip"},  {M1911, "Wood", "wood", "hole"},      {M1911, "Metal", "metal", "dent"},
        {M1911, "Glass", "glass", "crack"}, {M1911, "Flesh", "body", ""},         {M1911, "NoHitMark", "dirt", ""},
        {Sword, "Stone", "metal", "cut"},   {Sword, "Metal", "metal", "scratch"}, {Sword, "Dirt", "dust", "cut"},
        {Machete, "Metal", "dust", ""},
    };
    for (const auto& [weapon, tag, impact, mark] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", NameOf(weapon), tag));
        Named("Wall").SetTag(tag);
        Draw(weapon);
        HoldFor(Key::Mouse1, 0.1f);
        Seconds(0.4f);
        EXPECT_EQ(Inventory().Get<WeaponEffects>()->impactObj->TemplateName(), "weapons/impacts/" + impact);

        const auto left = FindFirst<FadeOutDecals>();
        ASSERT_EQ(bool(left), !mark.empty());
        if (!left) continue;
        EXPECT_EQ(left->object().TemplateName(), "weapons/marks/" + mark);
        // Removed at once, so that the next case cannot find this mark in place of its own.
        DestroyNow(left->object());
    }
}

TEST_F(WeaponTest, AShotGoesOnThroughWaterAndKnocksPropsLoose) {
    // The water is a trigger between the player and the apple, so the apple is reached only if the
    // shot passes through.
    OpenRange(
        R"(Sheet: {layer: Water, tag: Water, position: [0, 2, 2], BoxCollider: {size: [4, 4, 0.2], isTrigger: true}}
Apple: {base: props/apple, position: [0, 1.9, 4], scale: 3})");
    Draw(WeaponID::M1911);
    HoldFor(Key::Mouse1, 0.25f);
    Rigidbody& apple = Named<Rigidbody>("Apple");
    EXPECT_TRUE(apple.UsesGravity());
    EXPECT_THAT(FindAll<FadeOutDecals>(), testing::IsEmpty());
}

TEST_F(WeaponTest, AShotPushesABodyAlongItsFlight) {
    // No friction and no rotation, so that the whole push shows up as speed along z.
    OpenRange(
        "Box: {position: [0, 1.5, 4], BoxCollider: {size: 3, material: {friction: 0}}, Rigidbody: {mass: 2, "
        "frozenRotation: {x: true, y: true, z: true}}}");
    Draw(WeaponID::M1911);
    Click(Key::Mouse1);
    // A force of 100 during one physics step of 0.02 seconds on a mass of 2 gives a speed of 1.
    EXPECT_NEAR(Named<Rigidbody>("Box").Velocity().z, 100 * 0.02f / 2, 0.05f);
}

TEST_F(WeaponTest, AnAimedShotLandsUnderTheSightsAndLeavesAMarkOfItsOwnSize) {
    OpenRange("Wall: {base: blocks/stone, position: [0, 5, 20], scale: [30, 10, 0.2]}");
    Weapon& rifle = Draw(WeaponID::Sniper);
    Hold(Key::Mouse2);
    Seconds(1);
    const Transform& eye = Camera::Main()->transform();
    // The wall is 0.2 thick around z = 20, so its near face is at 19.9.
    const Vec3 aimedAt = eye.Position() + eye.Forward() * 19.9f;
    // Takes the reticle's point on the weapon model into the eye's space, where x and y near zero
    // mean the centre of the view. The depth does not matter and is dropped.
    const Vec3 reticle = eye.InverseTransformPoint(rifle.displayModel->transform().TransformPoint({0, 5.5f, 9}));
    EXPECT_THAT(Vec3(reticle.x, reticle.y, 0), Near(kZero, 0.002f));

    Press(Key::Mouse1);
    const Transform& mark = FindFirst<FadeOutDecals>()->transform();
    EXPECT_THAT(mark.Position(), Near(aimedAt, 0.1f));
    EXPECT_THAT(mark.Up(), Near(kBack));
    // The mark is a child of a wall stretched to 30 by 10 by 0.2, and must not take on that
    // stretch.
    EXPECT_NEAR(Length(mark.ToWorld().x), 1, 0.26f);
    EXPECT_NEAR(Length(mark.ToWorld().z), 1, 0.26f);

    Seconds(30.1f);
    EXPECT_EQ(Named("Wall").transform().ChildCount(), 0);
}

TEST_F(WeaponTest, ALongStringClimbsAndSpreads) {
    OpenRange();
    Weapon& rifle = Draw(WeaponID::AK47);
    const auto widestSpray = [&] {
        float widest = 0;
        // The spray is random, so the widest of 200 samples stands for its limit and the checks
        // need some tolerance. Dividing by shotSpread makes the result independent of the weapon's
        // own setting.
        for (int i = 0; i < 200; ++i) {
            widest = std::max(widest, rifle.transform().InverseTransformDirection(rifle.SprayDirection()).x);
        }
        return widest / rifle.shotSpread;
    };
    EXPECT_NEAR(widestSpray(), 1.2f, 0.1f);

    HoldFor(Key::Mouse1, 2);
    EXPECT_GT(Player().MouseLookComponent->recoilY, 2);
    EXPECT_GT(widestSpray(), 2);

    Hold(Key::Mouse2);
    Seconds(1);
    // After a second of aiming the widening from the long string is gone, and the spread is a
    // third of the resting one, about 0.4.
    EXPECT_NEAR(widestSpray(), 1.2f / 3, 0.04f);
}

TEST_F(WeaponTest, PuttingAWeaponAwayLeavesNothingBehind) {
    OpenRange("");
    Weapon& pistol = Draw(WeaponID::M1911);
    // Slow enough for the tracer to be still in flight when it is looked up. The speed counts per
    // frame: five frames move it by 5.
    pistol.projectileSpeed = 1;
    Press(Key::Mouse1);
    const Handle<ShellEjection> shell = FindFirst<ShellEjection>();
    const Handle<VisibleProjectile> tracer = FindFirst<VisibleProjectile>();
    ASSERT_TRUE(shell && tracer);
    const float flown = tracer->transform().Position().z;
    Frames(5);
    EXPECT_NEAR(tracer->transform().Position().z - flown, 5, 0.01f);

    Draw(WeaponID::Machete);
    // The pistol is put away but not destroyed, so its fields can still be read. The handles turn
    // false once their objects are gone.
    Seconds(static_cast<float>(pistol.shellDuration));
    EXPECT_FALSE(shell);
    EXPECT_FALSE(tracer);
}

TEST_F(WeaponTest, TheOlderLabelFollowsItsNumbers) {
    OpenObjects(
        "Screen: {Canvas: {}, children: {Label: {base: weapons/ammo_label, AmmoText: {ammoGui: 7, ammoGui2: 40}}}}");
    EXPECT_EQ(Named<Text>("Label").text, "Ammo : 7 / 40");
    // The numbers are plain fields, and the text catches up with them in the next frame.
    Named<AmmoText>("Label").ammoGui = 6;
    Frames(1);
    EXPECT_EQ(Named<Text>("Label").text, "Ammo : 6 / 40");
}

}  // namespace
}  // namespace quarry
