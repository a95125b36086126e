/*
 * Checks what changes the player's health and what follows from it: hits, healing, shield, suit,
 * pickups, zones, hunger, thirst and the ways of dying, and then the clock, slow motion and
 * restarts. Most tests start on the course through Begin(); those about needs build a small scene
 * whose player is configured before it loads. Health usually starts at 100 and carries over from
 * step to step, so expected values are running totals. Player() looks the player up anew on each
 * call, so a test that waits for a reload keeps a handle to the first one.
 */
#include "core/Layers.h"
#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/PowerUp.h"
#include "level/UISaveMe.h"
#include "player/Footsteps.h"
#include "player/PlayerTest.h"
#include "player/WarningColor.h"

namespace quarry {
namespace {

class VitalsTest : public PlayerTest {
protected:
    static const UIInformationManager& Labels() { return *UIInformationManager::Instance(); }

    static Handle<Object> Place(std::string_view name, Vec3 position) { return Spawn(LoadTemplate(name), position); }
    /// Returns whether the player took it.
    bool Use(std::string_view pickup) {
        const auto object = Place(pickup, {10, 1, 10});
        object->Send("PickUpItem");
        Frames(1);
        return !object;
    }

    // Takes the player's fields as YAML and writes them into the scene, so they hold from the
    // first frame and again after a reload. The doubled braces are literal ones for fmt.
    void BeginWithNeeds(std::string_view fields) {
        OpenObjects(fmt::format(R"(
  Boot: {{base: shell/boot}}
  Ground: {{base: blocks/grass, position: [0, -1, 0], scale: [40, 2, 40]}}
  Start: {{base: player/player, children: {{FPS Player: {{FPSPlayer: {{{}}}}}}}}}
)",
                                fields),
                    "Level0Needs");
    }
};

TEST_F(VitalsTest, DamageAndHealingShowOnTheHud) {
    // The steps build on each other: 100 - 28 = 72, then 40, then 25. Healing stops at 200, and a
    // dead player at -3 loses nothing more.
    Begin();
    const struct {
        int change;
        std::string label;
        Color color;
        float bar;
    } steps[] = {
        {-28, "HP: 72", kWhite, 0.72f}, {-32, "HP: 40", kWarningYellow, 0.4f},
        {-15, "HP: 25", kRed, 0.25f},   {500, "HP: 200", kWhite, 1},
        {-203, "HP: -3", kRed, 0},      {-10, "HP: -3", kRed, 0},
    };
    for (const auto& [change, label, color, bar] : steps) {
        change < 0 ? Player().ApplyDamage(-change) : Player().HealPlayer(change);
        EXPECT_EQ(Labels().m_HealthText->text, label);
        EXPECT_EQ(Labels().m_HealthText->color, color) << label;
        EXPECT_FLOAT_EQ(Named<Slider>("Health bar").Value(), bar);
    }

    Player().ResetHealth();
    EXPECT_EQ(Labels().m_HealthText->text, "HP: 100");
    // The reset changes only the label; the health itself stays at -3.
    EXPECT_EQ(Player().hitPoints, -3);
}

TEST_F(VitalsTest, AHitFlashesKicksAndCriesOutButNotTwiceAtOnce) {
    Begin();
    *PowerUp::armor = 1;
    Player().ApplyDamage(10);
    // With the armour power-up a hit of 10 costs 6.7, which leaves 93.3.
    EXPECT_FLOAT_EQ(Player().hitPoints, 93.3f);
    EXPECT_GT(Angle(Eyes().Forward(), kForward), 1);

    Seconds(0.3f);
    // The flash has to fade first, or the return to full strength after the second hit would prove
    // nothing.
    EXPECT_LT(Named<Image>("Pain").color.a, 0.6f);
    Player().ApplyDamage(40);
    EXPECT_EQ(Named<Image>("Pain").color.a, 1);
    // Two hits 0.3 seconds apart share one cry, of either kind.
    EXPECT_EQ(Heard("player/hurt") + Heard("player/hurt-badly"), 1);

    Seconds(1.6f);
    EXPECT_FALSE(Named("Pain").Active());
    EXPECT_LT(Angle(Eyes().Forward(), kForward), 0.1f);
    Player().ApplyDamage(31);
    EXPECT_EQ(Heard("player/hurt-badly"), 1);
}

TEST_F(VitalsTest, TheShieldIgnoresHitsUntilItsLastRestartRunsOut) {
    Begin();
    Player().setInvencibilityTimer(1);
    Seconds(0.5f);
    Player().setInvencibilityTimer(2);
    // 2.3 seconds after the first start only 0.2 of the second remain, shown rounded up as 1. The
    // first second alone would have run out long ago.
    Seconds(1.8f);
    Player().ApplyDamage(500);
    EXPECT_EQ(Player().hitPoints, 100);
    EXPECT_TRUE(Labelled("1"));
    // Now 2.1 seconds have passed since the restart. Had the two times been added up, this hit
    // would still be ignored.
    Seconds(0.3f);
    Player().ApplyDamage(5);
    EXPECT_EQ(Player().hitPoints, 95);
}

TEST_F(VitalsTest, HealthRegeneratesAfterADelayUpToItsOwnLimit) {
    Begin();
    Player().regenerateHealth = true;
    Player().healthRegenDelay = 1;
    Player().ApplyDamage(25);
    // Just short of the delay of 1 second, so nothing may have come back yet.
    Seconds(0.9f);
    EXPECT_EQ(Player().hitPoints, 75);
    Seconds(1.5f);
    EXPECT_NEAR(Player().hitPoints, 100, 0.5f);
}

TEST_F(VitalsTest, TheSuitTakesTheDamageAndGivesEverythingBackWhenItBreaks) {
    Begin();
    const Footsteps& feet = *Player().Get<Footsteps>();
    // Lists the landing sound first and the step sounds after it, read afresh on each call to
    // compare them with and without the suit.
    const auto dirt = [&] {
        std::vector<std::string> names{feet.LandingOn(Tag::Dirt)->name};
        for (const auto& step : feet.dirtSteps) names.push_back(step->name);
        return names;
    };
    ASSERT_TRUE(Use("supplies/suit"));
    // A second suit is accepted while the first is worn, but it must not overwrite the values
    // saved for taking the suit off.
    ASSERT_TRUE(Use("supplies/suit"));
    EXPECT_EQ(Walker().walkSpeed, 5);
    EXPECT_TRUE(Walker().candoublejump);
    // Two heavy steps stand in for the first two of the three on dirt.
    EXPECT_THAT(dirt(), testing::ElementsAre("steps/heavy1", "steps/heavy1", "steps/heavy2", "steps/dirt3"));
    EXPECT_EQ(feet.dirtStepVol, feet.dirtStepdinoVol);

    Player().HealPlayer(50);
    // The hit uses up the armour exactly. The suit stays on at 0, and the health stays at 100 + 50
    // = 150.
    Player().ApplyDamage(100);
    EXPECT_TRUE(Labelled("AP: 0"));
    EXPECT_EQ(Player().hitPoints, 150);

    Player().ApplyDamage(30);
    EXPECT_FALSE(Player().isArmored);
    EXPECT_FALSE(Named("Armor bar").Active());
    // Breaking the suit brings back the health from when it was put on, so the 50 healed since are
    // lost as well.
    EXPECT_EQ(Player().hitPoints, 100);
    EXPECT_EQ(Walker().walkSpeed, 4) << "the second suit must not have saved the first one's speeds";
    EXPECT_FALSE(Walker().candoublejump);
    EXPECT_THAT(dirt(), testing::ElementsAre("steps/dirt-landing", "steps/dirt1", "steps/dirt2", "steps/dirt3"));
    EXPECT_EQ(feet.dirtStepVol, 0.5f);
    // Walks for a while to show that the steps actually played are the light ones again.
    HoldFor(Key::W, 1.2f);
    EXPECT_EQ(Heard("steps/heavy1") + Heard("steps/heavy2"), 0);
}

TEST_F(VitalsTest, OnlyAHitThatLeavesThePlayerDeadOpensTheRevivePopup) {
    const struct {
        bool suit, armourPowerUp;
        float health;
        int hit;
        float left;
        bool revive;
    } cases[] = {
        {false, true, 100, 120, 19.6f, false},  // the power-up takes a third
        {true, false, 10, 20, 10, false},       // the suit takes it all
        {true, false, 10, 150, 10, false},      // and breaks, with the health it was put on with
        {false, false, 30, 30, 0, true},        // just what is left
        {false, false, 19.6f, 19, 0.6f, true},  // too little to stand on
        {false, true, 100, 150, -0.5f, true},   // more than the power-up can save
    };
    for (const auto& [suit, armourPowerUp, health, hit, left, revive] : cases) {
        Begin();
        *PowerUp::armor = armourPowerUp;
        // Set before the suit goes on, because the suit remembers the health of that moment and
        // gives it back when it breaks.
        Player().hitPoints = health;
        if (suit) {
            ASSERT_TRUE(Use("supplies/suit"));
        }
        Player().ApplyDamage(hit);
        // With the power-up 0.67 of a hit gets through: 120 costs 80.4 and leaves 19.6, while 150
        // costs 100.5 and leaves -0.5.
        EXPECT_NEAR(Player().hitPoints, left, 1e-3f) << hit;
        EXPECT_EQ(UIManager::Instance()->saveMe->object().Active(), revive) << hit;
        // The popup stops time while it is open.
        EXPECT_EQ(Time::Scale(), revive ? 0 : 1) << hit;
    }
}

TEST_F(VitalsTest, PacksAreTakenByTouchAndRefusedAtFullHealth) {
    Begin();
    const auto pack = Place("supplies/health", {0, 0.6f, 2});
    HoldFor(Key::W, 0.8f);
    EXPECT_FALSE(pack);
    EXPECT_EQ(Player().hitPoints, 125);

    // 125 + 75 reaches the cap of 200, where even the suit and the food are turned down, with one
    // refusal sound for each.
    Player().HealPlayer(75);
    EXPECT_FALSE(Use("supplies/health"));
    EXPECT_FALSE(Use("supplies/suit"));
    EXPECT_FALSE(Use("supplies/food"));
    EXPECT_FALSE(Named("Armor bar").Active());
    EXPECT_EQ(Heard("ui/refuse"), 3);
}

TEST_F(VitalsTest, ZonesHealUpToALimitHurtOnATimerOrKill) {
    Begin();
    Player().hitPoints = 190;
    const auto heal = Place("supplies/heal-zone", kZero);
    Seconds(1);
    // The zone gives about 6 points a second, so the next second would pass 200; it stops there
    // and the zone is used up.
    EXPECT_NEAR(Player().hitPoints, 196, 1);
    Seconds(1);
    EXPECT_EQ(Player().hitPoints, 200);
    EXPECT_FALSE(heal);

    const auto harm = Place("zones/harm", kUp);
    Seconds(1.2f);
    EXPECT_EQ(Player().hitPoints, 180);
    // Removed before its next tick, so that the fall from 180 is the work of the deadly zone
    // alone.
    Destroy(harm);

    Place("zones/instant-death", kUp);
    Frames(3);
    EXPECT_EQ(Player().hitPoints, -21);
}

TEST_F(VitalsTest, FoodAndDrinkHoldOffHungerAndThirst) {
    BeginWithNeeds(
        "usePlayerHunger: true, hungerPoints: 9, hungerInterval: 1, usePlayerThirst: true, thirstPoints: 90");
    // One interval has passed, so hunger went from 9 to 10.
    Seconds(1.2f);
    EXPECT_TRUE(Labelled("Hunger: 10"));
    EXPECT_TRUE(Use("supplies/food"));
    EXPECT_TRUE(Use("supplies/drink"));
    // Food takes off 15, but hunger stops at 0 instead of going to -5.
    EXPECT_TRUE(Labelled("Hunger: 0"));
    EXPECT_TRUE(Labelled("Thirst: 75"));
    EXPECT_EQ(Player().hitPoints, 110);
}

TEST_F(VitalsTest, TheStarvationPromptStaysUntilItIsAnswered) {
    BeginWithNeeds("usePlayerHunger: true, hungerPoints: 100, starveInterval: 0.5, hitPoints: 10");
    Seconds(2);
    ASSERT_TRUE(Labelled("You just died"));
    // value() throws if the prompt has no such button, so a missing prompt cannot pass unnoticed.
    Tap(Inspect::GuiButtonPoint("Yes").value());
    Frames(2);
    EXPECT_FALSE(Labelled("You just died"));
    EXPECT_EQ(Player().hitPoints, 100);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VitalsTest, DyingOfThirstLoadsTheLevelAgain) {
    BeginWithNeeds("usePlayerThirst: true, thirstPoints: 100, thirstDamInterval: 0.5, hitPoints: 5");
    const Handle<FPSPlayer> first = Player();
    // The handle turns false when the reload destroys the first player. The new one starts with
    // the 5 points written in the scene.
    ASSERT_TRUE(Until([&] { return !first; }, 3.5f));
    EXPECT_EQ(Heard("player/die"), 1);
    EXPECT_EQ(Player().hitPoints, 5);
}

TEST_F(VitalsTest, TheClockCountsUpAndItsTargetDownUntilStopped) {
    Begin();
    // The arguments are minutes and seconds, so the display reads 0:59 after the first second.
    Player().StartCountdown(1, 0);
    Seconds(1.1f);
    EXPECT_EQ(Labels().m_TimerText->text, "0:59");

    Player().StartCountdown(0, 1);
    Seconds(1.1f);
    EXPECT_EQ(Labels().m_TimerText->text, "0:00");
    // Reaching 0:00 is not yet too late; the label turns red only in the following second.
    EXPECT_EQ(Labels().m_TimerText->color, kWhite);
    Seconds(1);
    EXPECT_EQ(Labels().m_TimerText->color, kRed);

    Player().StopClock();
    Seconds(1.1f);
    // The second start began the count again, and 2.1 seconds ran before the stop. The 1.1 seconds
    // after it must not be added.
    EXPECT_EQ(Player().GetSeconds(), 2);
    EXPECT_EQ(Player().CountingDownSeconds(), 0);
}

TEST_F(VitalsTest, BulletTimeEasesInAndOutAndSurvivesAPause) {
    Begin();
    Press(Key::T);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
    Press(Key::P);
    EXPECT_EQ(Time::Scale(), 0);
    Press(Key::P);
    // Leaving the pause returns to the slowed speed, not to 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
    Press(Key::T);
    Seconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VitalsTest, SlowMotionEndsByItself) {
    Begin();
    Player().SlowMo();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
    // No key is pressed here, so the speed has to return to normal on its own.
    EXPECT_TRUE(Until([] { return Time::Scale() == 1; }, 2));
}

TEST_F(VitalsTest, ReturningToTheStartForgetsTheFall) {
    Begin();
    PlaceFeet({10, 30, 10});
    Seconds(1);
    Player().ReturnToStart();
    Frames(1);
    // One frame later the camera must already be above the start, without gliding there from (10,
    // 10).
    EXPECT_LT(Length(Flat(Eyes().Position())), 0.1f);
    Seconds(1);
    EXPECT_THAT(Feet(), Near(kZero, 0.05f));
    // The drop from 30 units must not be charged when the player lands at the start.
    EXPECT_EQ(Player().hitPoints, 100);
}

TEST_F(VitalsTest, TheRestartKeyTakesControlAwayAndLoadsTheLevelAgain) {
    Begin();
    const Handle<FPSPlayer> first = Player();
    HoldFor(Key::F5, 0.1f);
    Hold(Key::W);
    // Walking would normally reach 4, so a speed near 0 shows that the key no longer moves the
    // player while the restart is under way.
    EXPECT_LT(VelocityOver(0.5f).z, 0.5f);
    EXPECT_TRUE(Until([&] { return !first; }, 2));
}

}  // namespace
}  // namespace quarry
