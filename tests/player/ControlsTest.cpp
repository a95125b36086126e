/*
 * Feeds mouse, keyboard, gamepad and touch input to the player and measures the resulting view,
 * walk and on-screen controls. ViewTest runs with desktop input, and TouchTest adds touch mode
 * with one finger for the stick and another for buttons or looking. Begin() has to come before the
 * helpers that use the player, since it opens the course and lets the player settle. Expected
 * angles and speeds follow from pixels moved, so a change of sensitivity or walking speed shifts
 * many of the numbers together.
 */
#include "core/UIGamePlay.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/FPSUI.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerTest.h"
#include "player/WorldRecenter.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

class ViewTest : public PlayerTest {
protected:
    // Signed, from -180 to 180, so a turn to the left reads as negative instead of close to 360.
    static float Yaw() { return DeltaAngle(0, Eyes().Angles().y); }
    static float FieldOfView() { return Camera::Main()->fieldOfView; }

    Weapon& Draw(WeaponID id) {
        Player().weaponManager->SpawnWeapon(id);
        Player().weaponManager->SelectWeapon(id);
        // Lets the weapon finish coming up, so that callers can aim or fire at once.
        Seconds(1.5f);
        return *Player().WeaponBehaviorComponent;
    }
    /// Three degrees to the right of straight ahead.
    void PlaceEnemy() {
        // The angle is atan(0.45 / 8.6), about 3 degrees; the tag is what marks this crate as an
        // enemy.
        const auto enemy = Spawn(LoadTemplate("props/breakable_crate"), {0.45f, 2, 8.6f});
        enemy->SetTag("Enemy");
    }
};

class TouchTest : public ViewTest {
protected:
    static constexpr Vec2 kThumb{200, 200};

    TouchTest() { options.touch = true; }

    void PushStick(Vec2 offset) {
        // The stick is measured from where the finger lands, so the touch needs a frame of its own
        // before it moves.
        InputFeed::FingerDown(0, kThumb);
        Frames(1);
        InputFeed::FingerTo(0, kThumb + offset);
        Frames(4);
    }
    void ReleaseStick() {
        InputFeed::FingerUp(0);
        Frames(4);
    }
    // Uses finger 1 so that finger 0 can stay on the stick. The finger stays down until the test
    // lifts it.
    void HoldButton(std::string_view name) { InputFeed::FingerDown(1, Gestures::PointOn(Named(name))); }
};

TEST_F(ViewTest, TheMouseTurnsTheViewAndTheWalkWithinThePitchLimit) {
    Begin();
    // 600 pixels turn the view by 90 degrees, or 0.15 each; 2000 pixels up would be 300 degrees
    // and stop at 85.
    Look({600, 2000});
    Seconds(0.3f);
    EXPECT_NEAR(Yaw(), 90, 0.1f);
    EXPECT_NEAR(Eyes().Angles().x, 360 - 85, 0.1f);
    Hold(Key::W);
    Frames(4);
    // The view points almost straight up, yet the walk stays level and keeps its full speed of 4.
    EXPECT_THAT(VelocityOver(0.5f), Near(kRight * 4.f, 0.1f));
}

TEST_F(ViewTest, TheCameraGlidesAlthoughThePhysicsSteps) {
    Begin();
    Hold(Key::W);
    Seconds(1);
    for (int frame = 0; frame < 12; ++frame) {
        const float from = Eyes().Position().z;
        Frames(1);
        // Each single frame has to cover 4 / 60 units. A camera tied to the physics steps would
        // move unevenly from frame to frame, which a mean over a longer time would hide.
        EXPECT_NEAR((Eyes().Position().z - from) * 60, 4, 0.05f);
    }
}

TEST_F(ViewTest, GamepadSticksHaveADeadZoneAndTheDirectionPadPressesOnce) {
    Begin();
    const InputControl& input = *Player().InputComponent;
    // The values fit a dead zone of 0.25 with the rest stretched to the full range: (0.625 - 0.25)
    // / 0.75 = 0.5.
    for (const auto& [deflection, merged] : {std::pair{0.2f, 0.f}, {0.625f, 0.5f}, {-1.f, -1.f}}) {
        InputFeed::Pad(PadAxis::LeftX, deflection);
        InputFeed::Pad(PadAxis::RightX, deflection);
        Frames(1);
        EXPECT_NEAR(input.moveX, merged, 1e-4f);
        // Looking squares the deflection but keeps its sign, so 0.5 becomes 0.25 and -1 stays -1.
        EXPECT_NEAR(input.lookX, merged * std::abs(merged), 1e-4f);
    }

    Hold(Key::PadUp);
    Frames(1);
    EXPECT_TRUE(input.xboxDpadUpPress);
    Frames(1);
    EXPECT_TRUE(input.xboxDpadUpHold);
    EXPECT_FALSE(input.xboxDpadUpPress);
}

TEST_F(ViewTest, TheWheelAndTabStepThroughTheWeapons) {
    Begin();
    const PlayerWeapons& inventory = *Player().weaponManager;
    Draw(WeaponID::AK47);
    InputFeed::Wheel(-1);
    Seconds(1.2f);
    EXPECT_NE(inventory.currentWeaponID, WeaponID::AK47);
    // Tab returns to the weapon held before, whichever one the wheel had picked.
    Press(Key::Tab);
    Seconds(0.5f);
    EXPECT_EQ(inventory.currentWeaponID, WeaponID::AK47);
}

TEST_F(ViewTest, AimingRaisesTheSightsInPlaceOfTheCrosshair) {
    Begin();
    const Weapon& rifle = Draw(WeaponID::AK47);
    Player().hitPoints = 1;
    EXPECT_THAT(rifle.transform().LocalPosition(), Near(rifle.weaponNormalPosition, 0.003f));

    // A short click latches the sights, which are still up a second after the release.
    HoldFor(Key::Mouse2, 0.2f);
    Seconds(1);
    EXPECT_THAT(rifle.transform().LocalPosition(), Near(rifle.weaponZoomPosition, 0.001f));
    EXPECT_NEAR(FieldOfView(), rifle.fov(), 0.1f);
    EXPECT_FALSE(Named("Crosshair").Active());
    Look({100, 0});
    Seconds(0.3f);
    // 100 pixels would turn the view by 15 degrees without the sights.
    EXPECT_NEAR(Yaw(), 7.5f, 0.1f) << "half the usual turn";

    HoldFor(Key::Mouse2, 0.1f);
    EXPECT_FALSE(Named("Crosshair").Active());
    Seconds(0.2f);
    EXPECT_TRUE(Named("Crosshair").Active());

    // A long press works as a hold instead: the sights go up and come down on release. With the
    // first click that makes two raising sounds.
    HoldFor(Key::Mouse2, 0.6f);
    EXPECT_FALSE(Player().zoomed);
    EXPECT_EQ(Heard("player/sights-up"), 2);
}

TEST_F(ViewTest, SprintingWidensTheView) {
    Begin();
    Hold(Key::W);
    Hold(Key::Shift);
    Seconds(1);
    EXPECT_NEAR(FieldOfView(), 85, 0.2f);
    Release(Key::Shift);
    Seconds(1);
    EXPECT_NEAR(FieldOfView(), 75, 0.2f);
}

TEST_F(ViewTest, OnePressUsesOneThingInReach) {
    Begin();
    Player().usePlayerHunger = true;
    Player().hungerPoints = 90;
    for (float distance : {1.5f, 2.5f, 4.f}) Spawn(LoadTemplate("supplies/food"), {0, 2, distance});
    Seconds(0.3f);
    EXPECT_TRUE(Named("Use icon").Active());
    EXPECT_FALSE(Named("Crosshair").Active());

    // Each press takes 15 points off, although the key is held for many frames. The third press
    // changes nothing because the food at 4 units is out of reach.
    for (float hunger : {75, 60, 60}) {
        HoldFor(Key::E, 0.2f);
        EXPECT_EQ(Player().hungerPoints, hunger);
    }
    EXPECT_FALSE(Named("Use icon").Active());
    EXPECT_TRUE(Named("Crosshair").Active());
}

TEST_F(ViewTest, TheUseIconSaysWhatAWeaponPickupWouldDo) {
    Begin();
    PlayerWeapons& inventory = *Player().weaponManager;
    WeaponPickupC17& pickup = *Spawn(LoadTemplate("pickups/weapon"), {0, 1, 2.5f})->Get<WeaponPickupC17>();
    const UIGamePlay::Normal& hud = Locator::Get<UIGamePlay>()->normal;
    const struct {
        WeaponID weapon;
        bool full, station;
        bool swaps, labelled;
    } cases[] = {
        {WeaponID::MP5, false, true, false, true},    {WeaponID::MP5, true, false, true, true},
        {WeaponID::M1911, false, true, false, false}, {WeaponID::M1911, true, false, false, true},
        {WeaponID::M1911, true, true, true, false},
    };
    for (const auto& [weapon, full, station, swaps, labelled] : cases) {
        SCOPED_TRACE(fmt::format("weapon {}, full {}, station {}", static_cast<int>(weapon), full, station));
        pickup.weaponID = weapon;
        pickup.removeOnUse = !station;
        // Makes the inventory full, or leaves room for exactly one more, whatever number of
        // weapons the player starts with.
        inventory.maxWeapons = inventory.totalWeapons + (full ? 0 : 1);
        Frames(3);
        ASSERT_TRUE(hud.tapIcon->object().Active());
        // A swap is offered only when the inventory is full, and for the M1911 only from a pickup
        // that stays after use.
        EXPECT_EQ(hud.tapIcon->sprite, swaps ? hud.swapSprite : hud.tapSprite);
        EXPECT_EQ(hud.tapLabel->object().Active(), labelled);
    }
}

TEST_F(ViewTest, AScenesOwnStaminaBarShowsTheShareLeft) {
    OpenObjects("Screen: {Canvas: {}, children: {Bar: {Slider: {}, FPSUI: {StaminaBar: Bar}}}}");
    // 2 of 5 is a share of 0.4.
    FPSUI::instance->SetStamina(2, 5);
    EXPECT_FLOAT_EQ(Named<Slider>("Bar").Value(), 0.4f);
}

TEST_F(ViewTest, AFarWalkShiftsTheWorldWithoutTheViewNoticing) {
    Begin();
    Player().Get<WorldRecenter>()->threshold = 3;
    const Transform& target = Named("Glass target").transform();
    HoldFor(Key::W, 1);
    Seconds(0.5f);
    // One second at speed 4 covers about 4 units. Passing the threshold of 3 moves the world back
    // by that much, which leaves the feet near 1.
    EXPECT_NEAR(Feet().z, 1, 0.15f);
    // The target has to shift along with the player, or the distance between them would jump by
    // about 3.
    EXPECT_NEAR(target.Position().z - Eyes().Position().z, 30, 0.15f);
}

TEST_F(ViewTest, DesktopPlayHasHelpButNoTouchControlsOrAimAssist) {
    Begin();
    PlaceEnemy();
    Press(Key::F1);
    Seconds(0.5f);
    EXPECT_TRUE(Named("Keys").Active());
    EXPECT_FALSE(Named("Fire button").Active());
    // In touch mode the same enemy pulls the view to 3 degrees.
    EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(TouchTest, TheStickWalksByItsDeflectionAndTheRunButtonSprints) {
    Begin();
    const struct {
        Vec2 offset;
        Vec3 velocity;
    } cases[] = {{{0, 100}, {0, 0, 4}}, {{-50, 0}, {-2, 0, 0}}, {{120, -160}, {2.4f, 0, -3.2f}}};
    for (const auto& [offset, velocity] : cases) {
        PushStick(offset);
        EXPECT_THAT(VelocityOver(0.5f), Near(velocity, 0.1f));
        ReleaseStick();
        EXPECT_THAT(VelocityOver(0.2f), Near(kZero, 0.01f));
    }

    Named<Slider>("Movement slider").SetValue(5);
    PushStick({0, 75});
    // Half speed at 75 pixels means that full deflection now takes 150, the length the sprint
    // below uses.
    EXPECT_NEAR(VelocityOver(0.5f).z, 2, 0.1f) << "a lower sensitivity takes a longer drag";
    ReleaseStick();

    PushStick({0, 150});
    HoldButton("Run button");
    Seconds(0.6f);
    EXPECT_NEAR(VelocityOver(0.5f).z, 9, 0.1f);
    // The stick finger swings round while the run button stays held, so the sprint has to follow
    // the new direction at the full 9.
    InputFeed::FingerTo(0, kThumb + Vec2(-120, 160));
    Frames(4);
    EXPECT_THAT(VelocityOver(0.5f), Near(Vec3(-0.6f, 0, 0.8f) * 9.f, 0.1f));
}

TEST_F(TouchTest, ASecondFingerLooksWhileTheFirstWalks) {
    Begin();
    PushStick({0, 100});
    InputFeed::FingerDown(1, {700, 450});
    Frames(1);
    InputFeed::FingerTo(1, {900, 450});
    Seconds(0.5f);
    // 200 pixels of touch turn the view by 45 degrees; the walk follows it, with 4 * cos(45) =
    // 2.83 on both axes.
    EXPECT_NEAR(Yaw(), 45, 1);
    EXPECT_THAT(VelocityOver(0.5f), Near({2.83f, 0, 2.83f}, 0.1f));
}

TEST_F(TouchTest, TheButtonsDoWhatTheyShow) {
    Begin();
    Tap("Jump button");
    EXPECT_GT(PeakOver(0.9f), 1.5f);
    Tap("Crouch button");
    EXPECT_TRUE(Walker().crouched);

    Weapon& rifle = Draw(WeaponID::AK47);
    Tap("Aim button");
    Seconds(0.6f);
    EXPECT_TRUE(Player().zoomed);
    Tap("Aim button");
    Frames(3);
    EXPECT_FALSE(Player().zoomed);

    const int loaded = rifle.bulletsLeft;
    HoldButton("Fire button");
    Seconds(0.4f);
    InputFeed::FingerUp(1);
    Seconds(0.3f);
    // At least two rounds must be gone, which shows that holding the button keeps firing.
    EXPECT_LT(rifle.bulletsLeft, loaded - 1);
    // Gives the rifle spare rounds, so that there is something to reload from.
    rifle.ammo = 30;
    Tap("Reload button");
    EXPECT_TRUE(Player().IronsightsComponent->reloading);
}

TEST_F(TouchTest, TheKeyboardTwinsIgnoreTheScreenAndTheAimAssist) {
    Begin();
    const InputControl& keys = *Object::Create("Keys only")->Add<InputControlKeyboard>();
    // Snapping is switched on by hand and the yaw set to 40; the view must still arrive at 40.
    const SmoothMouseLook& look = *Object::Create("Free look")->Add<SmoothMouseLookKeyboard>([](auto& free) {
        free.isSnapping = true;
        free.rotationX = 40;
    });
    HoldButton("Run button");
    Hold(Key::R);
    Frames(1);
    EXPECT_TRUE(keys.reloadPress);
    Seconds(0.5f);
    // The same held button reaches the player's own input but not the keyboard-only one.
    EXPECT_TRUE(Player().InputComponent->sprintHold);
    EXPECT_FALSE(keys.sprintHold);
    EXPECT_NEAR(look.transform().Angles().y, 40, 0.1f);
}

TEST_F(TouchTest, TheAimSnapsToAnEnemyUntilADragLeavesIt) {
    Begin();
    PlaceEnemy();
    Seconds(0.5f);
    EXPECT_NEAR(Yaw(), 3, 0.1f);
    Drag({700, 450}, {-150, 0});
    Seconds(0.3f);
    // At 45 degrees for 200 pixels the drag is worth about 34, so the view ends far left of -15
    // unless the snap holds it back.
    EXPECT_LT(Yaw(), -15);
}

}  // namespace
}  // namespace quarry
