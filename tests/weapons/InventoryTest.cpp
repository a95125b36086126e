/*
 * Plays short scenes and checks what the player carries, what is in hand and what is left on the
 * floor. Tests on the range change the inventory through Draw, key presses or pickups, let the
 * switch finish, and compare Carried() with an expected list. That list follows the inventory's
 * own order, not the order of picking up. Data and Preferences are filled before the scene opens,
 * because the level start acts on them. Others work on weapon models and their attachments, whose
 * state reaches the next run through Preferences.
 */
#include "core/Data.h"
#include "engine/audio/Mixer.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeaponSettings.h"
#include "weapons/RangeTest.h"
#include "weapons/WeaponDisplay.h"
#include "weapons/WeaponStats.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using enum WeaponID;
using enum WeaponUpgradeID;

class InventoryTest : public RangeTest {
protected:
    static std::vector<WeaponID> Carried() {
        std::vector<WeaponID> ids;
        for (const Handle<Weapon>& weapon : Inventory().weapons) {
            if (weapon->unlocked) ids.push_back(weapon->id);
        }
        return ids;
    }

    /// Uses a new pickup that lies out of reach, and returns whether it is still there.
    template <class Kind>
    bool Use(
        WeaponID id, FunctionRef<void(std::type_identity_t<Kind>&)> configure = [](Kind&) {}) {
        // The id is set after configure has run, so a configure function cannot choose the weapon.
        // Kind appears only in a non-deduced place, so callers have to name it.
        const Handle<Kind> pickup = Object::Create("Pickup")->Add<Kind>(configure);
        pickup->weaponID = id;
        Frames(1);
        pickup->object().Send("PickUpItem");
        // A pickup that is removed on use gets the message twice within one frame, and the second
        // must have no effect. A station that stays gets a message of another name instead, since
        // it may rightly be used again.
        pickup->object().Send(pickup->removeOnUse ? "PickUpItem" : "Nothing");
        FinishSwitch();
        return bool(pickup);
    }
};

TEST_F(InventoryTest, ALevelStartsBareHandedWithTheWeaponsOwned) {
    Game();
    Data::WeaponUnlocked(AK47, true);
    Preferences::SetInt("AK47", 9);
    Preferences::SetInt("SCAR", 9);
    OpenRange();

    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, M1911, AK47));
    EXPECT_EQ(Inventory().currentWeaponID, Unarmed);
    // Four weapons are carried but two are counted: the bare hands and the machete do not use up
    // the limit.
    EXPECT_EQ(std::pair(Inventory().totalWeapons, Inventory().maxWeapons), std::pair(2, 12));
    // The rounds saved for the AK47 are used up because it is owned, while those for the SCAR stay
    // stored until there is a weapon to take them.
    EXPECT_EQ(std::pair(Preferences::GetInt("AK47"), Preferences::GetInt("SCAR")), std::pair(0, 9));
    EXPECT_TRUE(Inventory().IsUnlocked(AK47));
    EXPECT_FALSE(Inventory().IsUnlocked(MP5));
}

TEST_F(InventoryTest, TheTutorialGivesOnlyTheBareHands) {
    Game();
    Preferences::SetInt("AK47", 9);
    OpenRange("", "Tutorial");
    EXPECT_THAT(Carried(), ElementsAre(Unarmed));
    EXPECT_EQ(Preferences::GetInt("AK47"), 9);
}

TEST_F(InventoryTest, KeysSelectAndDropOnlyWhatIsCarried) {
    OpenRange("");
    Draw(AK47);
    // Each step starts from the state the one before has left. Digit2 first draws the M1911; once
    // Backspace has dropped it, the same key leaves the AK47 in hand. Backspace on the machete
    // changes nothing.
    const std::pair<Key, WeaponID> steps[] = {
        {Key::Tab, Unarmed},       {Key::Digit4, Unarmed},  {Key::Digit2, M1911},      {Key::Backspace, AK47},
        {Key::Digit2, AK47},       {Key::PadLeft, Machete}, {Key::Backspace, Machete}, {Key::Tab, AK47},
        {Key::Backspace, Machete}, {Key::H, Unarmed},
    };
    for (const auto& [key, inHand] : steps) {
        Press(key);
        FinishSwitch();
        // Names are compared so that a failure is readable, and the loop stops at the first one
        // because later steps would start from the wrong weapon.
        ASSERT_EQ(NameOf(Inventory().currentWeaponID), NameOf(inHand));
    }
    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete));

    // The M1911 and the AK47 were dropped, in that order, and lie ahead of the player, who stands
    // at the origin.
    const auto dropped = FindAll<WeaponPickup>();
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_GT(dropped[0]->transform().Position().z, 1);
    dropped[0]->PickUpItem();
    FinishSwitch();
    EXPECT_EQ(Inventory().currentWeaponID, M1911);
}

TEST_F(InventoryTest, WalkingThroughPickupsArmsAndSupplies) {
    // The player walks along z and meets these in order. A comes before any Shotgun is owned, so
    // its 8 rounds have to wait for B. D offers a weapon that is already carried.
    OpenRange(R"(A: {base: pickups/ammo, position: [0, 0, 2], AmmoPickupC17: {weaponID: Shotgun, ammoToAdd: 8}}
B: {base: pickups/weapon, position: [0, 0, 4], WeaponPickupC17: {weaponID: Shotgun}}
C: {base: pickups/weapon, position: [0, 0, 7], WeaponPickupC17: {weaponID: MP5}}
D: {base: pickups/weapon, position: [0, 0, 9], WeaponPickupC17: {weaponID: Shotgun}}
E: {base: pickups/weapon, position: [0, 0, 11], WeaponPickupC17: remove, WeaponPickup: {weaponID: M4}})");
    HoldFor(Key::W, 3.5f);

    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, M1911, Shotgun, MP5));
    EXPECT_EQ(Inventory().currentWeaponID, Shotgun);
    EXPECT_EQ(Inventory().activeWeapon->ammo, 24 + 8 + 6);
    EXPECT_EQ(Logged("Shotgun 8"), 1);
    EXPECT_EQ(Preferences::GetInt("Shotgun"), 0);
    // Only E is left: its C17 component was swapped for a plain WeaponPickup, which walking
    // through does not trigger, so no M4 is carried.
    EXPECT_EQ(FindAll<InventoryPickup>().size(), 1u);
}

TEST_F(InventoryTest, AmmunitionStopsAtTheCapAndThenStaysOnTheFloor) {
    OpenRange();
    Weapon& pistol = Draw(M1911);
    const auto fifty = [](AmmoPickup& box) { box.ammoToAdd = 50; };
    pistol.ammo = pistol.maxAmmo - 60;
    // Starting 60 below the cap, the first box leaves room for 10, which also shows that the
    // doubled message counted once. The second box fills those 10 and is used up although 40
    // rounds are lost. The third finds no room and stays.
    for (const auto& [stays, room] : {std::pair{false, 10}, {false, 0}, {true, 0}}) {
        EXPECT_EQ(Use<AmmoPickup>(M1911, fifty), stays);
        EXPECT_EQ(pistol.maxAmmo - pistol.ammo, room);
    }
}

TEST_F(InventoryTest, AtTheCarryLimitANewWeaponReplacesAnother) {
    OpenRange("");
    Inventory().maxWeapons = 2;
    EXPECT_FALSE(Use<WeaponPickup>(MP5));
    // M1911 and MP5 now fill the limit of two, so each further weapon has to push one out.
    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, M1911, MP5));

    const int switchesBefore = Run::Get<Mixer>().TimesStarted(Inventory().changesnd->name);
    Use<WeaponPickup>(AK47);
    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, M1911, AK47)) << "the one in hand goes";
    EXPECT_EQ(Inventory().currentWeaponID, AK47);
    EXPECT_EQ(Run::Get<Mixer>().TimesStarted(Inventory().changesnd->name), switchesBefore + 1) << "one switch, not two";

    // The machete cannot be dropped, so with it in hand the M1911 goes, being the first in the
    // list that can.
    Draw(Machete);
    Use<WeaponPickup>(M4);
    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, AK47, M4)) << "or else the first that can";
    // The MP5 and the M1911 that were pushed out; the pickups that were used are gone.
    EXPECT_EQ(FindAll<WeaponPickup>().size(), 2u);

    Draw(Machete);
    EXPECT_TRUE(Use<WeaponPickup>(Bow, [](WeaponPickup& station) { station.removeOnUse = false; }));
    Press(Key::Backspace);
    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, M4, Bow)) << "a station's weapon cannot be dropped";
    EXPECT_EQ(Inventory().totalWeapons, 2);
}

TEST_F(InventoryTest, ASpawnerReplacesItsPickupAfterAWhile) {
    OpenRange("Spawner: {position: [0, 0, 9], WeaponSpawn: {gunPrefab: template:pickups/weapon, spawnTime: 1}}");
    FindFirst<WeaponPickupC17>()->PickUpItem();
    Seconds(0.9f);
    EXPECT_FALSE(FindFirst<WeaponPickupC17>());
    // Three seconds is several times the spawn time, so finding exactly one pickup shows that they
    // do not pile up.
    Seconds(3);
    EXPECT_EQ(FindAll<WeaponPickupC17>().size(), 1u);
}

TEST_F(InventoryTest, WeaponsAndPickupsTakeTheirIdFromTheirName) {
    OpenRange("");
    const auto pickup = Object::Create("Heavyshotgun pickup")->Add<WeaponPickup>();
    pickup->SetID();
    EXPECT_EQ(pickup->weaponID, HeavyShotgun) << "the last that fits, not the Shotgun";

    const Handle<Weapon> copy = Inventory().SpawnWeapon(Inventory().Settings()[M1911]);
    EXPECT_THAT(Carried(), ElementsAre(Unarmed, Machete, M1911, M1911));
    Frames(3);
    // The order matters: matching ignores case, and a name that fits nothing keeps the id found
    // before it, here that of the luger.
    for (const auto& [name, id] : {std::pair{"luger", LugerPistol}, {"no such thing", LugerPistol}, {"M4", M4}}) {
        copy->object().SetName(name);
        copy->SetID();
        EXPECT_EQ(copy->id, id) << name;
    }
}

TEST_F(InventoryTest, SortingTheListLeavesAGapForAMissingWeapon) {
    OpenObjects("");
    const PlayerWeaponSettings& all = *PlayerWeaponSettings::Default();
    PlayerWeaponSettings few;
    few.weapons = {all[M1911], all[AK47], all[Unarmed]};
    few.Sort();
    // The list keeps its length of three and puts each weapon at the place of its id. Place 1
    // belongs to the machete, which was not given, and the AK47 lies past the end.
    EXPECT_THAT(few.weapons, ElementsAre(all[Unarmed], Handle<Weapon>(), all[M1911]));
}

/// What the shop does: a copy of the model, with its parts as they are stored.
WeaponModel Exhibit(WeaponID id) {
    WeaponModel model =
        CopyWeaponModel(*(*PlayerWeaponSettings::Default())[id], Object::Create("Stand")->transform(), 1);
    model.attachments.Initialize();
    return model;
}

std::vector<bool> VisibleParts(const WeaponAttachmentManager& parts) {
    std::vector<bool> shown;
    for (const WeaponAttachment& part : parts.attachment) shown.push_back(part.activeSelf());
    return shown;
}

TEST_F(InventoryTest, UpgradesBoughtInOneRunWorkInTheNext) {
    OpenObjects("");
    WeaponAttachmentManager parts = Exhibit(AK47).attachments;
    // The first flag says that the part is owned, the second that it is equipped.
    parts.SetAttachment(Upgrade1, true, false);
    parts.SetAttachment(Upgrade2, true, true);
    parts.SetAttachment(Upgrade3, true, true);
    EXPECT_EQ(Preferences::GetInt("AK47_Upgrade2_Scope_on"), 1);
    Quit();

    OpenRange();
    // Taken from the shared model and not from the drawn rifle, so that it holds the values
    // without upgrades.
    const Weapon::Values plain = Inventory().Settings()[AK47]->values();
    Weapon& rifle = Draw(AK47);
    EXPECT_EQ(rifle.values(), (Weapon::Values{plain.damage + 6, plain.fireRate, plain.range + 30, 41}));
    // Upgrade1 is owned but not equipped and stays hidden. The other two are of different types,
    // so neither hides the other.
    EXPECT_THAT(VisibleParts(*rifle.attachmentManager), ElementsAre(false, true, true));
    EXPECT_EQ(rifle.attachmentManager->GetFirstEnable(WeaponAttachType::Scope), &rifle.attachmentManager->Get(1));
    Click(Key::Mouse1);
    EXPECT_EQ(TakeDamage(), plain.damage + 6);

    Draw(M1911);
    EXPECT_EQ(Draw(AK47).damage(), plain.damage + 6) << "added once, not at every draw";
}

TEST_F(InventoryTest, OfOneTypeOnlyTheHighestEquippedPartShowsButAllCount) {
    OpenObjects("");
    WeaponAttachmentManager parts = Exhibit(Sword).attachments;
    for (const WeaponUpgradeID level : {Upgrade1, Upgrade2, Upgrade3}) parts.SetAttachment(level, true, true);
    EXPECT_THAT(VisibleParts(parts), ElementsAre(false, false, true));
    // A second exhibit knows nothing of the first except through what SetAttachment stored.
    EXPECT_THAT(VisibleParts(Exhibit(Sword).attachments), ElementsAre(false, false, true));

    // Made-up base values keep the sums apart from the sword's own: damage 10 gains 30 and the
    // fire rate of 1 loses 0.05, hidden parts included.
    const WeaponValues upgraded = (*PlayerWeaponSettings::Default())[Sword]->stats->GetValues({10, 1, 2, 0}, parts);
    EXPECT_EQ(upgraded.damage, 40);
    EXPECT_FLOAT_EQ(upgraded.fireRate, 0.95f);

    parts.SetAttachment(Upgrade3, true, false);
    EXPECT_THAT(VisibleParts(parts), ElementsAre(false, true, false));
    parts.SetAttachment(Upgrade2, true, false);
    EXPECT_THAT(VisibleParts(parts), ElementsAre(true, false, false));
}

}  // namespace
}  // namespace quarry
