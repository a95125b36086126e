#include "core/UIManager.h"
#include "enemies/Stats.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "level/EarnAmmoScript.h"
#include "services/BalanceCentral.h"
#include "services/Connectivity.h"
#include "services/OnlineSettings.h"
#include "support/InputTest.h"
#include "support/LoopbackServer.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

constexpr char kBalancePath[] = "/DynamicVariables/com.ferrolark.quarrycaper/balance-settings.json";

/// An inventory that the registry does not know, since it holds services by their exact class. It carries its
/// weapons as children, as the player's does, and does nothing of its own.
class LooseInventory : public PlayerWeapons {
    void OnCreate() override {}
    void OnStart() override {}
    void OnFrame() override {}
    void OnLateFrame() override {}
};
REFLECT(LooseInventory, BASE(PlayerWeapons));

class FreeAmmoThreadedTest : public InputTest {
protected:
    /// Starts a run on whose settings server level 1 has `balance`, and opens level 1 once the reply has come, with
    /// an MP5 in hand.
    Weapon& PlayLevel1With(const std::string& balance) {
        server.Serve(kBalancePath, balance);
        Quit();
        Game();
        OnlineSettings::Instance().settingsServer = server.Address();
        Preferences::SetInt("WeaponUnlockedByLevel_MP5", 1);
        OpenObjects("Boot: {base: shell/boot}");
        EXPECT_TRUE(Until([] { return !BalanceCentral::Instance()->jsonToRead.empty() && InternetPing::Available(); }));
        OpenObjects(R"(
Kit: {base: level/kit}
Player start: {base: player/player}
Ground: {base: blocks/grass, position: [0, -2, 0], scale: [40, 4, 40]}
Enemies: {EnemyManager: {}, children: {Foe: {position: [0, 0, 30]}, Fallen: {base: enemies/thug, position: [0, 0, 60]}}}
Ammo Pickups: {children: {Box: {base: pickups/ammo, position: [5, 0, 0], AmmoPickupC17: {ammoToAdd: 30}}}}
)",
                    "Level1");
        Seconds(1);
        FindFirst<PlayerWeapons>()->SelectWeapon(WeaponID::MP5);
        Seconds(1);
        return *FindFirst<PlayerWeapons>()->activeWeapon;
    }

    LoopbackServer server;
};

TEST_F(FreeAmmoThreadedTest, TheServerScalesTheFreeClipButCannotEmptyIt) {
    // The same percentage scales the free clip and the level's ammunition pickups of 30.
    const struct {
        std::string percent;
        int bullets, pickup;
    } cases[] = {{"50", 45, 45}, {"0", 30, 30}, {"-50", 15, 15}, {"-100", 1, 0}, {"-200", 1, 0}};
    for (const auto& [percent, bullets, pickup] : cases) {
        SCOPED_TRACE(percent);
        Weapon& mp5 =
            PlayLevel1With(fmt::format(R"({{"level1_numberOfClips": {}, "level1_ammoDrops": {}}})", percent, percent));
        ASSERT_EQ(mp5.id, WeaponID::MP5);
        mp5.bulletsLeft = mp5.ammo = 0;

        int least = 0;
        for (int frame = 0; frame < 120; ++frame, Frames(1)) least = std::min({least, mp5.ammo, mp5.bulletsLeft});
        EXPECT_EQ(mp5.ammo + mp5.bulletsLeft, bullets);
        EXPECT_EQ(least, 0);
        EXPECT_EQ(UIManager::Instance()->adsCount, 1);
        EXPECT_EQ(Named<AmmoPickupC17>("Box").ammoToAdd, pickup);

        // A fallen enemy's clip of 8 is scaled by the same share.
        Named<Stats>("Fallen").Damage(1000, kZero, kZero);
        Seconds(1);
        int dropped = -1;
        for (const auto& ammo : FindAll<AmmoPickupC17>()) {
            if (&ammo->object() != &Named("Box")) dropped = ammo->ammoToAdd;
        }
        EXPECT_EQ(dropped, std::max(8 * pickup / 30, 0));
    }
}

TEST_F(FreeAmmoThreadedTest, WithoutAnInventoryInTheRegistryTheOneInTheSceneIsFilled) {
    OpenObjects(R"(
Boot: {base: shell/boot}
Rack:
  LooseInventory: {}
  children:
    Pistol: {active: false, Weapon: {enabled: false, bulletsPerClip: 7, ammo: 0}}
    Rifle: {Weapon: {enabled: false, bulletsPerClip: 30, ammo: 0}}
    Crossbow: {Weapon: {enabled: false, bulletsPerClip: 1, ammo: 0}}
    Case: {}
)");
    EarnAmmoScript& offer = *UIManager::Instance()->m_EarnAmmoButton;
    offer.RewardAmmo();
    EXPECT_EQ(offer.m_WeaponList.Find(), &Named("Rack"));
    EXPECT_EQ(offer.m_WeaponToReward.Find(), &Named<Weapon>("Crossbow"));
    EXPECT_EQ(Named<Weapon>("Crossbow").ammo, 4);

    Named("Crossbow").SetActive(false);
    offer.RewardAmmo();
    EXPECT_EQ(Named<Weapon>("Rifle").ammo, 30);
    EXPECT_EQ(Named<Weapon>("Pistol").ammo, 0);

    Named("Rifle").SetActive(false);
    offer.RewardAmmo();
    EXPECT_FALSE(offer.m_WeaponToReward);
    EXPECT_EQ(offer.UI->adsCount, 3);
}

}  // namespace
}  // namespace quarry
