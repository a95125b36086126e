/*
 * Drives the weapon shop through its real scene and checks what it offers, how its row scrolls and
 * what a purchase changes. A test first calls Enter, which sets the cube balance before the shop
 * scene opens, and the other helpers look their objects up in that scene. Balance, unlocked
 * weapons and equipped upgrades carry on from step to step within a test, so the order of taps and
 * the exact starting balance matter.
 */
#include <set>

#include "core/BlockCurrency.h"
#include "core/Data.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "menus/shop/UIUpgradeSlot.h"
#include "menus/shop/UIWeapon.h"
#include "menus/shop/UIWeaponUpgradeScreen.h"
#include "menus/shop/WeaponWorldSpacePage.h"
#include "support/InputTest.h"
#include "weapons/WeaponStats.h"

namespace quarry {
namespace {

class ShopTest : public InputTest {
protected:
    void Enter(int cubes) {
        Game();
        BlockCurrency::SetBalance(cubes);
        Open("WeaponUpgrade");
    }

    WeaponWorldSpacePage& Page() { return Named<WeaponWorldSpacePage>("Weapons"); }
    UIWeaponUpgradeScreen& Screen() { return Named<UIWeaponUpgradeScreen>("Shop screen"); }
    // Levels count from 1 while the toggles are stored from 0, so Slot(3) is element 2; at()
    // throws on a level outside the row.
    UIUpgradeSlot& Slot(int level) { return *Screen().toggleUpgrade.at(level - 1); }

    // Jumps straight to a weapon by writing the index and having Set() apply it, so no swipe or
    // slide time is involved.
    void Select(int index) {
        Page().selectedWeaponIndex = index;
        Page().Set();
    }
    void Swipe(float pixels) { Drag(Vec2{640, 440}, {pixels, 0}); }

    std::vector<int> OnShow() {
        std::vector<int> shown;
        for (int i = 0; i < Page().Count(); ++i) {
            if (Page().weapon[i]->object().Active()) shown.push_back(i);
        }
        return shown;
    }
};

TEST_F(ShopTest, OffersEveryWeaponOnceCheapestFirstWithThreeUpgrades) {
    Enter(0);
    std::set<WeaponID> offered;
    int price = 0;
    for (const auto& weapon : Page().weapon) {
        SCOPED_TRACE(DisplayName(weapon->id));
        offered.insert(weapon->id);
        EXPECT_GE(weapon->stats()->cost, price);
        price = weapon->stats()->cost;
        // The price was updated just above, so this ties being unlocked to this weapon's own cost
        // of 0.
        EXPECT_EQ(weapon->Unlocked(), price == 0);
        for (int level = 1; level <= 3; ++level) {
            EXPECT_TRUE(weapon->stats()->GetUpgrade(Slot(level).id()));
            EXPECT_TRUE(weapon->AttachmentManager().GetFirst(Slot(level).id()));
        }
    }
    // The set holds distinct ids, so exactly one of the weapon ids is not for sale.
    EXPECT_EQ(offered.size(), kWeaponCount - 1);
    EXPECT_EQ(DisplayName(WeaponID::GrenadeLauncher), "Grenade Launcher");
    EXPECT_EQ(DisplayName(WeaponID::AK47), "AK47");
}

TEST_F(ShopTest, ASwipeSlidesTheRowByOneWeapon) {
    Enter(0);
    Select(2);
    // Exactly 50 pixels is still no swipe; the 51 below is the shortest that starts a slide.
    Swipe(-50);
    EXPECT_FALSE(Page().scrolling);

    Swipe(-51);
    Page().ScrollLeft();  // ignored while it slides
    Seconds(1);
    // Had the extra ScrollLeft counted, the index would have moved on from 3 in one direction or
    // the other.
    EXPECT_EQ(Page().selectedWeaponIndex, 3);
    EXPECT_EQ(OnShow(), (std::vector{2, 3, 4}));
    const Vec3 spacing = Page().spacing;
    for (const int side : {-1, 1}) {
        const UIWeapon& neighbour = *Page().weapon[3 + side];
        EXPECT_THAT(neighbour.transform().LocalPosition(), Near({side * spacing.x, spacing.y, -spacing.z}));
        EXPECT_EQ(neighbour.lockedIcon->color.a, 0.5f);
    }
    EXPECT_EQ(Page().Selected()->lockedIcon->color.a, 1);
    EXPECT_TRUE(Shown(DisplayName(Page().Selected()->id)));

    // Four times the threshold still moves the row by one weapon, from 3 back to 2.
    Swipe(200);
    Seconds(1);
    EXPECT_EQ(OnShow(), (std::vector{1, 2, 3}));
}

TEST_F(ShopTest, TheRowEndsOnBothSides) {
    Enter(0);
    const int last = Page().Count() - 1;
    for (const auto& [beyond, swipe, shown] :
         {std::tuple(-5, 200, std::vector{0, 1}), std::tuple(last + 5, -200, std::vector{last - 1, last})}) {
        // The index starts five places outside the row and the swipe pushes further out, yet the
        // end weapon and its single neighbour must be what remains on show.
        Select(beyond);
        Swipe(swipe);
        Seconds(0.5f);
        EXPECT_EQ(OnShow(), shown);
    }
}

TEST_F(ShopTest, ARowWithoutItsMaterialsKeepsTheModelsOwn) {
    Enter(0);
    // Cleared before Select, so both Set() and the slide have to run without the materials.
    Page().diffuse = Page().transparent = nullptr;
    Select(1);
    Swipe(-200);
    Seconds(1);
    EXPECT_EQ(Page().selectedWeaponIndex, 2);
}

TEST_F(ShopTest, AWeaponCostsExactlyItsPrice) {
    Enter(139);
    Select(2);
    const UIWeapon& weapon = *Page().Selected();
    EXPECT_FALSE(Slot(1).interactable());
    // The slot cannot be tapped while the weapon is locked, so the screen is called directly; the
    // balance must still be 139 afterwards.
    Screen().ToggleUpgrade(WeaponUpgradeID::Upgrade1, true);

    Tap("Buy weapon");
    EXPECT_TRUE(Shown("Not enough cubes"));
    EXPECT_EQ(BlockCurrency::Balance(), 139);
    EXPECT_FALSE(Data::WeaponUnlocked(weapon.id));
    Named<UIWeaponUpgradePopup>("Shop popup").Close();

    // The weapon costs 140: 139 was refused with nothing taken, and one more cube leaves exactly
    // 0.
    BlockCurrency::Add(1);
    Tap("Buy weapon");
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    EXPECT_TRUE(Data::WeaponUnlocked(weapon.id));
    EXPECT_EQ(Data::LastWeapon(), static_cast<int>(weapon.id));
    EXPECT_FALSE(weapon.lockedIcon->object().Active());
    EXPECT_FALSE(Named("Buy weapon").Active());
}

TEST_F(ShopTest, UpgradesAreBoughtOnceAndThenToggled) {
    // 270 pays for slot 3 at 220 and then slot 1 at 50, which leaves nothing over.
    Enter(270);
    const Slider& damage = *Screen().statsSlider[0];
    const float plain = damage.Value();
    const WeaponAttachment& muzzle = *Page().Selected()->AttachmentManager().GetFirst(WeaponUpgradeID::Upgrade3);

    Tap("Slot 3");
    EXPECT_EQ(BlockCurrency::Balance(), 50);
    EXPECT_EQ(damage.Value(), plain + 8);
    EXPECT_TRUE(muzzle.activeSelf());

    // A second tap on an owned slot only takes the upgrade off; the balance is still 50 when it is
    // next read.
    Tap("Slot 3");
    EXPECT_TRUE(Shown("Unequipped"));
    EXPECT_EQ(damage.Value(), plain);
    EXPECT_FALSE(muzzle.activeSelf());

    Tap("Slot 2");  // too dear
    EXPECT_FALSE(Slot(2).Unlocked());
    EXPECT_EQ(BlockCurrency::Balance(), 50);

    // The button buys the first upgrade not yet owned, here slot 1, and then offers the next one.
    Tap("Buy upgrade");
    EXPECT_TRUE(Slot(1).On());
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    EXPECT_TRUE(Shown("Buy Scope"));

    BlockCurrency::Add(110);
    Tap("Buy upgrade");
    EXPECT_FALSE(Named("Buy upgrade").Active());

    Select(2);
    EXPECT_FALSE(Shown("Equipped")) << "a locked weapon shows its own upgrades";
}

}  // namespace
}  // namespace quarry
