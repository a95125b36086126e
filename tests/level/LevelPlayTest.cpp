/*
 * Plays whole levels from opening to result screen, revive or map, and checks scores, popups,
 * balance values, radar, counters and power-ups along the way. Most tests open a level through the
 * fixture, which puts the kit, the player and the ground under the objects that the test adds.
 * They then press keys or call components directly and step frames. Much depends on what falls
 * into the same frame, as a kill with a hit or the pause key with another popup. Preferences and
 * the UIManager carry over from one level to the next within a test, so earlier steps can matter
 * to later checks.
 */
#include <functional>
#include <map>

#include "core/BackButton.h"
#include "core/BlockCurrency.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "enemies/CharacterDamage.h"
#include "enemies/Stats.h"
#include "enemies/guns/EnemyWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/CubeCounters.h"
#include "level/DynamicDifficultyManager.h"
#include "level/EnemyCounter.h"
#include "level/NewRadarScript.h"
#include "level/PointSystemManager.h"
#include "level/PowerUp.h"
#include "level/ResultScreenController.h"
#include "level/SaveLifeScript.h"
#include "level/SuitUpgrade.h"
#include "level/TimeManager.h"
#include "level/UISaveMe.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HealthPickup.h"
#include "player/Pickup_Armor.h"
#include "player/SmoothMouseLook.h"
#include "services/BalanceCentral.h"
#include "services/LeaderboardManager.h"
#include "support/InputTest.h"
#include "weapons/Pickups.h"

namespace quarry {
namespace {

/// Stands for the older level screen, which draws the offer until it is over.
struct OlderOfferScreen : Behaviour {
    bool over = false;

    // Once the offer is over, the short circuit keeps it from being asked again.
    void OnImmediateDraw() override { over = over || PowerUp::OfferStartPowerUp(); }
};
// Registering the type lets a scene's text name it as a component.
REFLECT(OlderOfferScreen);

/// Does what it is given in its next frame's step, after the player's, as a routine or a contact would.
struct LaterInTheFrame : Behaviour {
    std::function<void()> action;

    void OnFrame() override {
        // The field is emptied before the call, so an action runs once, and one that sets a new
        // action leaves it for the next frame.
        if (action) std::exchange(action, {})();
    }
};
REFLECT(LaterInTheFrame);

class LevelPlayTest : public InputTest {
protected:
    // The given objects are appended to the text as they stand, so they must start at the left
    // margin as top-level entries. The two frames at the end let the new objects start before a
    // test touches them.
    void OpenLevel(std::string_view name, const std::string& objects) {
        OpenObjects(R"(
Kit: {base: level/kit}
Player start: {base: player/player}
Ground: {base: blocks/grass, position: [0, -2, 0], scale: [40, 4, 40]}
)" + objects,
                    name);
        Frames(2);
    }

    static constexpr char kOneEnemy[] = "Enemies: {EnemyManager: {}, children: {Foe: {}}}";
    // Starts with a line break because it is appended to other entries, which end without one.
    static constexpr char kLater[] = "\nLater: {LaterInTheFrame: {}}";

    static Object& PausePopup() { return *UIManager::Instance()->pausePanel; }
    /// Presses the pause key, and has `action` done later in the frame in which the key goes down.
    void PauseAnd(std::function<void()> action) {
        // The level must have been opened with kLater, or there is no such object to find.
        Named<LaterInTheFrame>("Later").action = std::move(action);
        Hold(Key::P);
        Frames(1);
        Release(Key::P);
        Frames(1);
    }
};

// The base total is 1558, of which 738 is for time. Difficulty 1 adds a quarter, 389.5 cut to 389,
// and difficulty 2 adds as much again. Gold is a hundredth of the total, rounded to the nearest:
// 1558 gives 16 and 1947 gives 19. The order of the cases matters for the high score, since the
// third only equals the first and so sets no record.
TEST_F(LevelPlayTest, ScoresFollowTheFormulasAndOnlyOnce) {
    const struct {
        int difficulty, bonus, total, gold;
        bool highScore;
    } cases[] = {
        {1, 389, 1947, 19, true}, {0, 0, 1558, 16, false}, {1, 389, 1947, 19, false}, {2, 1558, 3116, 31, true}};

    Open("Menu");
    TimeManager::Instance()->SetMinutes(1, 1);
    TimeManager::Instance()->SetSeconds(1, 30);
    for (const auto& expected : cases) {
        DynamicDifficultyManager::Instance()->DifficultySelected(expected.difficulty);
        Open("Level2Arena");
        PointSystemManager& score = *FindFirst<PointSystemManager>();
        // The second round repeats every call and must add nothing to the score.
        for (int round = 0; round < 2; ++round) {
            for (int cube = 0; cube < 12; ++cube) score.SetEnemyBlockPoints();
            score.SetTimeBonusPoints();
        }
        EXPECT_EQ(score.TimeCompletionBonus, 738);
        EXPECT_EQ(score.DifficultyBonus, expected.bonus);
        EXPECT_EQ(score.TotalPoints, expected.total);
        EXPECT_EQ(score.Gold, expected.gold);
        EXPECT_EQ(score.isHighScore, expected.highScore);
    }
}

TEST_F(LevelPlayTest, AnExtraLevelKeepsItsOwnProgressAndHasNoBoard) {
    OpenLevel("Level12", "");
    // Opening the level is enough to write these entries, before any result is shown.
    EXPECT_EQ(Preferences::GetInt("levelUnlocked13"), 1);
    EXPECT_EQ(Preferences::GetInt("levelStars12"), 2);
    EXPECT_FALSE(Preferences::Has("levelStars1"));

    FindFirst<EnemyCounter>()->StartResultScreen();
    Seconds(0.2f);
    EXPECT_TRUE(Shown("Level 12 Cleared!"));
    EXPECT_EQ(Named("Result screen").GetInChildren<LeaderboardManager>(Include::Inactive)->leaderboardID, "");
}

TEST_F(LevelPlayTest, GivingUpWithoutPowerUpsLeadsToTheMapAndForgetsTheFall) {
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    // The pit lies where the player starts, so the fall comes at once and brings up the revive
    // popup.
    OpenLevel("Level1", std::string(kOneEnemy) + "\nPit: {base: zones/kill, position: [0, 1, 0]}");
    ASSERT_TRUE(Until([] { return bool(FindFirst<UISaveMe>()); }, 1));
    // Taken before the level is left, so that the flag can be read once the map is open.
    const Handle<SaveLifeScript> answers = FindFirst<SaveLifeScript>();

    FindFirst<UISaveMe>()->PauseCounter(true);
    // With the counter paused, three seconds take nothing off the 15.
    Seconds(3);
    EXPECT_TRUE(Shown("in 15 Seconds"));

    Tap("Give up");
    Frames(1);
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(answers->m_FellDown);
}

TEST_F(LevelPlayTest, ALevelIsWonAtItsLastKill) {
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    const char* const foes[] = {"Foe: {CharacterDamage: {hitPoints: 10}}", "Foe: {Stats: {maxHealth: 10}}"};
    // The two kinds of foe keep their health in different components, so the blow goes to
    // whichever one this foe has.
    const auto kill = [this] {
        if (const auto soldier = Named("Foe").Get<CharacterDamage>()) {
            soldier->ApplyDamage(100, kZero, kZero);
        } else {
            Named("Foe").Get<Stats>()->Damage(100, kZero, kZero);
        }
    };
    const auto revived = [] { return UIManager::Instance()->saveMe->object().Active(); };
    // Far from the player's start, so that the player falls only when a test puts him there.
    const std::string pit = "\nPit: {base: zones/kill, position: [0, 10, 30], scale: [6, 6, 6]}";

    for (const char* foe : foes) {
        SCOPED_TRACE(foe);
        const std::string level = std::string("Enemies: {EnemyManager: {}, children: {") + foe + "}}" + pit;

        // A lethal hit in the frame of the kill, after it.
        OpenLevel("Level1", level);
        kill();
        EXPECT_EQ(FindFirst<EnemyCounter>()->enemyCount, 0);
        // The count reaches zero at once, but the win is sent off later. The three scenes here all
        // act inside that gap, where a death or an exit could still spoil the win.
        EXPECT_FALSE(FindFirst<EnemyCounter>()->m_SendOffLevelComplete);
        FindFirst<FPSPlayer>()->ApplyDamage(500);
        Frames(1);
        EXPECT_FALSE(revived());

        // A fall in the next frame.
        OpenLevel("Level1", level);
        kill();
        FindFirst<FPSPlayer>()->transform().SetPosition(Named("Pit").transform().Position());
        Frames(3);
        EXPECT_FALSE(revived());

        // The back key in the frame of the kill keeps the win.
        OpenLevel("Level1", level);
        // The levels won above may have left both entries behind. Clearing them means that the
        // checks below can be met only by this win.
        Preferences::Delete(StoredKey::LevelUnlocked(2));
        Preferences::SetInt(StoredKey::kOverallScore, 0);
        kill();
        BackButton::Press();
        ASSERT_TRUE(Until([] { return SceneManagement::Name() == "LevelSelect"; }));
        EXPECT_EQ(Preferences::GetInt(StoredKey::LevelUnlocked(2)), 1);
        EXPECT_GT(Preferences::GetInt(StoredKey::kOverallScore), 0);
    }
}

TEST_F(LevelPlayTest, TheRevivePopupClosesWithItsLevelAndAHitAfterLeavingOpensNothing) {
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    const auto popupShown = [] { return UIManager::Instance()->saveMe->object().Active(); };

    OpenLevel("Level1", kOneEnemy);
    FindFirst<FPSPlayer>()->ApplyDamage(500);
    ASSERT_TRUE(popupShown());
    // Leaves while the popup is open. It belongs to the UIManager and not to the level, so it has
    // to be closed and time set going again.
    SceneManagement::Load("LevelSelect");
    Frames(1);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(Time::Scale(), 1);

    OpenLevel("Level1", kOneEnemy);
    Hold(Key::Back);
    Frames(1);
    Release(Key::Back);
    // Delayed calls come after the back key in a frame, as does a shot that a routine fires.
    FPSPlayer& player = *FindFirst<FPSPlayer>();
    player.CallLater(0, [&player] { player.ApplyDamage(500); });
    Frames(1);
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect");
    EXPECT_FALSE(popupShown());
    // Only the first death counts; the hit after leaving adds none.
    EXPECT_EQ(Preferences::GetInt(StoredKey::kDeaths), 1);
    // Runs past the popup's 15 seconds, so that a countdown left going would come to its end
    // within the test.
    Seconds(17);
}

TEST_F(LevelPlayTest, ThePopupWithoutACountdownRevivesToo) {
    OpenLevel("Level1", std::string(kOneEnemy) + R"(
Offer:
  base: ui/popup
  active: false
  SaveLifeScript: {OverrideHealthReward: true, HealthReward: 500}
  UIRemoveAdsGameplay: {watchVideo: Watch, saveLife: .}
  children: {Panel/Watch: {base: ui/button, UIButton: {}}}
)");
    // The offer starts hidden and is shown by hand, as no hit has been dealt. The death counted at
    // the end therefore comes from the popup itself.
    Named("Offer").SetActive(true);
    Seconds(1.1f);
    EXPECT_EQ(Time::Scale(), 0);

    Tap("Watch");
    EXPECT_EQ(Time::Scale(), 1);
    // The reward of 500 leaves the player at the maximum, not above it.
    EXPECT_EQ(FindFirst<FPSPlayer>()->hitPoints, FindFirst<FPSPlayer>()->maximumHitPoints);
    EXPECT_EQ(Preferences::GetInt(StoredKey::kDeaths), 1);
}

TEST_F(LevelPlayTest, TheResultScreenLeadsToTheMapByTheBackKeyAndAfterTheLastLevel) {
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    const auto reachesMap = [&] { return Until([] { return SceneManagement::Name() == "LevelSelect"; }); };

    OpenLevel("Level17", "");
    FindFirst<EnemyCounter>()->StartResultScreen();
    // Read while the level is still open, since the score manager belongs to the level. Leaving by
    // the back key must pay out this same amount.
    const int gold = FindFirst<PointSystemManager>()->Gold;
    BackButton::Press();
    ASSERT_TRUE(reachesMap());
    EXPECT_GT(gold, 0);
    EXPECT_EQ(BlockCurrency::Balance(), gold);
    // Level 17 is not the last, so the game does not count as finished until NextLevel is called
    // in level 18.
    EXPECT_FALSE(Preferences::Has(StoredKey::kGameFinished));

    OpenLevel("Level18", "");
    FindFirst<EnemyCounter>()->StartResultScreen();
    FindFirst<ResultScreenController>()->NextLevel();
    ASSERT_TRUE(reachesMap());
    EXPECT_EQ(Preferences::GetInt(StoredKey::kGameFinished), 1);
}

// The pause key is handled first and the other popup opens later in the same frame, so the pause
// cannot be decided at the key press. Each part sets a different event against it: the results,
// leaving the level, and a death.
TEST_F(LevelPlayTest, APauseAskedForInTheFrameThatAnotherPopupOpensIsRefused) {
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    OpenLevel("Level17", kLater);
    PauseAnd([] { FindFirst<EnemyCounter>()->StartResultScreen(); });
    const Handle<ResultScreenController> screen = FindFirst<ResultScreenController>();
    EXPECT_FALSE(PausePopup().Active());
    // The result screen does not stop time, so a scale of 0 here would have come from the pause.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(BackButton::TopPopup(), Handle<IPopup>(screen));
    Press(Key::P);
    EXPECT_FALSE(PausePopup().Active()) << "the result screen is on top";
    BackButton::Press();
    ASSERT_TRUE(Until([] { return SceneManagement::Name() == "LevelSelect"; }));
    EXPECT_FALSE(PausePopup().Active());

    // The back key leaves the level in the frame of the pause key: the pause would open over the map.
    OpenLevel("Level17", kLater);
    PauseAnd([] { BackButton::Press(); });
    ASSERT_TRUE(Until([] { return SceneManagement::Name() == "LevelSelect"; }));
    EXPECT_FALSE(PausePopup().Active());
    EXPECT_EQ(Time::Scale(), 1);

    OpenLevel("Level1", std::string(kOneEnemy) + kLater);
    PauseAnd([] { FindFirst<FPSPlayer>()->ApplyDamage(500); });
    const Handle<UISaveMe> revive = FindFirst<UISaveMe>();
    ASSERT_TRUE(revive);
    EXPECT_FALSE(PausePopup().Active());
    EXPECT_EQ(BackButton::TopPopup(), Handle<IPopup>(revive));
    // The popup is given a little over a second before its button is tapped.
    Seconds(1.1f);
    Tap("Continue");
    ASSERT_TRUE(Until([&] { return !revive->object().Active(); }, 10));
    Frames(2);
    EXPECT_FALSE(PausePopup().Active());
    EXPECT_EQ(Time::Scale(), 1);
    // With no popup left open, the mouse goes back to the game.
    EXPECT_TRUE(Input::MouseCaptured());

    // Alone in its frame, the pause opens as ever.
    Press(Key::P);
    EXPECT_TRUE(PausePopup().Active());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(LevelPlayTest, APopupThatOpensByItselfWaitsWhileAnotherCoversTheLevel) {
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    const std::string level = std::string(kOneEnemy) + "\nSuit: {base: level/boost-suit, position: [0, 0.7, 30]}";
    Handle<Object> suit;
    float armor = 0;
    // Keeps the popup's object and the armor's worth before the pickup is used, then takes the
    // suit without walking to it.
    const auto takeSuit = [&] {
        Pickup_Armor& pickup = *FindFirst<Pickup_Armor>();
        suit = pickup.suitUpgradeCanvas;
        armor = pickup.armorToAdd;
        FindFirst<FPSPlayer>()->hitPoints = 50;
        pickup.PickUpItem();
    };
    const auto top = [] { return BackButton::TopPopup(); };

    // The suit reached over the result screen: the back key leaves by the screen, and the suit lapses with the level.
    OpenLevel("Level17", level);
    FindFirst<EnemyCounter>()->StartResultScreen();
    const Handle<IPopup> screen = FindFirst<ResultScreenController>();
    ASSERT_EQ(top(), screen);
    takeSuit();
    Frames(1);
    EXPECT_FALSE(suit->Active());
    // With the result screen already on top, the suit opens no popup and its armor is put on
    // directly.
    EXPECT_EQ(FindFirst<FPSPlayer>()->armorPoints, armor) << "worn at once";
    BackButton::Press();
    ASSERT_TRUE(Until([] { return SceneManagement::Name() == "LevelSelect"; }));
    EXPECT_FALSE(FindFirst<SuitUpgrade>());

    // The results that come while the suit's popup is open wait for it.
    OpenLevel("Level17", level);
    takeSuit();
    ASSERT_TRUE(suit->Active());
    FindFirst<EnemyCounter>()->StartResultScreen();
    EXPECT_EQ(top(), suit->Get<IPopup>());
    suit->Get<SuitUpgrade>()->Close();
    // The results asked for under the suit's popup are not remembered, so they have to be asked
    // for again once it has closed.
    FindFirst<EnemyCounter>()->StartResultScreen();
    EXPECT_EQ(top(), Handle<IPopup>(FindFirst<ResultScreenController>()));

    // So does the revive popup, once.
    OpenLevel("Level1", level);
    takeSuit();
    FindFirst<FPSPlayer>()->ApplyDamage(500);
    // The second lethal hit comes while the revive popup is still waiting. It must count no second
    // death and queue no second popup.
    FindFirst<FPSPlayer>()->ApplyDamage(500);
    Frames(2);
    const Handle<UISaveMe> revive = UIManager::Instance()->saveMe;
    EXPECT_FALSE(revive->object().Active());
    EXPECT_EQ(Time::Scale(), 0);
    suit->Get<SuitUpgrade>()->Close();
    // The revive popup opens by itself in the frame after the suit closes, with no new call. Time
    // stays stopped throughout, as one popup hands over to the other.
    Frames(1);
    ASSERT_TRUE(revive->object().Active());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Preferences::GetInt(StoredKey::kDeaths), 1);
}

TEST_F(LevelPlayTest, APopupOverTheLevelHoldsTheKeysAndFreesTheMouse) {
    const auto player = [] { return FindFirst<FPSPlayer>(); };
    // Holds W and leaves it held, so each caller has to release it. Height is left out of the
    // distance, and more than 0.2 counts as walking.
    const auto walks = [&](float seconds) {
        const Vec3 start = player()->transform().Position();
        Hold(Key::W);
        Seconds(seconds);
        return Length(Flat(player()->transform().Position() - start)) > 0.2f;
    };

    OpenLevel("Level17", "");
    // Shows first that the player can walk here, or standing still under the popup would prove
    // nothing.
    ASSERT_TRUE(walks(0.5f));
    Release(Key::W);
    FindFirst<EnemyCounter>()->StartResultScreen();
    Frames(2);
    EXPECT_FALSE(walks(1));
    Release(Key::W);
    Press(Key::T);
    Seconds(0.5f);
    EXPECT_FALSE(player()->bulletTimeActive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Input::MouseCaptured());

    OpenLevel("Level2", "");
    Press(Key::P);
    Press(Key::T);
    // W goes down while the pause is open and is still held when it closes. That press must stay
    // without effect until the key is let go and pressed again.
    Hold(Key::W);
    Press(Key::P);
    EXPECT_FALSE(walks(0.5f)) << "W went down under the pause popup";
    Release(Key::W);
    Frames(1);
    EXPECT_TRUE(walks(0.5f));
    Release(Key::W);
    EXPECT_FALSE(player()->bulletTimeActive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Input::MouseCaptured());

    // Loading brings up a popup of its own, which must hold the keys and free the mouse just as
    // the others do.
    UIManager::LoadScene("Level2");
    Frames(2);
    EXPECT_FALSE(Input::MouseCaptured()) << "under the loading popup";
    EXPECT_FALSE(walks(0.2f));
    Release(Key::W);
    ASSERT_TRUE(Until([] { return !UIManager::Instance()->loader->object().Active(); }));
    Frames(2);
    EXPECT_TRUE(Input::MouseCaptured());
}

TEST_F(LevelPlayTest, TheBalanceReachesPickupsEnemiesAndThePlayerBeforeTheyStart) {
    Open("Menu");
    Frames(30);
    // Index 2 is level 3. The figures are percentages, and they must be set before the level
    // opens, because its objects take them up as they start.
    BalanceCentral::Instance()->values.levels[2] = {
        .ammoDrops = -10, .aiDamage = 20, .aiHealthPoints = 25, .healthPacks = 10, .playerSpeed = 10};
    OpenLevel("Level3", R"(
Enemies:
  EnemyManager: {}
  children: {Foe: {base: enemies/thug, position: [0, 0, 15], Stats: {maxHealth: 150}, EnemyWeapon: {properties: {damage: 12.5}}}}
Ammo Pickups: {children: {Box: {base: pickups/ammo, position: [5, 0, 0], AmmoPickupC17: {ammoToAdd: 30}}}}
Health Pickups: {children: {Pack: {base: supplies/health, position: [-5, 1, 0], HealthPickup: {healthToAdd: 7}}}}
)");
    // The change is cut to a whole number before it is added: 25% of 150 is 37.5, so 37 is added,
    // and 20% of 12.5 is 2.5, so 2 is added. By the same rule 10% of 7 adds nothing to the health
    // pack. The walking speed is not cut and keeps its fraction at 4.4.
    EXPECT_FLOAT_EQ(Named<Stats>("Foe").health, 187);
    EXPECT_FLOAT_EQ(Named<EnemyWeapon>("Foe").currentDamage, 14.5f);
    EXPECT_EQ(Named<AmmoPickupC17>("Box").ammoToAdd, 27);
    EXPECT_FLOAT_EQ(Named<HealthPickup>("Pack").healthToAdd, 7);
    EXPECT_FLOAT_EQ(FindFirst<FPSRigidBodyWalker>()->walkSpeed, 4.4f);
}

TEST_F(LevelPlayTest, TheRadarTurnsWithThePlayerAndTellsHeightRangeAndDeath) {
    OpenLevel("Level1", R"(
Enemies:
  EnemyManager: {}
  children: {East: {position: [10, 1, 0]}, High: {position: [0, 9, 10]}, Far: {position: [0, 1, -90]}}
NPCVehicles: {children: {Convoy: {children: {Tank: {position: [-20, -9, 0]}}}}}
)");
    Seconds(1.7f);
    // Measures from the centre of the radar, so the result does not depend on where the radar sits
    // on the screen.
    const auto offset = [&](std::string_view blip) {
        return Vec3(Named<RectTransform>(blip).ScreenPosition() - Named<RectTransform>("Blips").ScreenPosition(), 0);
    };
    const auto arrow = [&](std::string_view blip) { return Named(blip).transform().Child(0)->Get<Image>(); };

    // Two units on the radar stand for one in the level, so an enemy 10 away is drawn at 20. Far,
    // at 90, would be at 180 but is held at the rim, 72 from the centre.
    EXPECT_THAT(offset("NavMesh_East"), Near({20, 0, 0}, 0.1f));
    EXPECT_THAT(offset("NavMesh_Far"), Near({0, -72, 0}, 0.1f));
    EXPECT_FALSE(arrow("NavMesh_East")->Running());
    // High is well above the player, so the arrow on its blip runs in place of the plain dot. Tank
    // is below and gets an arrow of another picture and color.
    EXPECT_TRUE(arrow("NavMesh_High")->Running());
    EXPECT_FALSE(Named<Image>("NavMesh_High").Enabled());
    EXPECT_NE(arrow("NavMesh_Tank")->sprite, arrow("NavMesh_High")->sprite);
    EXPECT_NE(arrow("NavMesh_Tank")->color, arrow("NavMesh_High")->color);

    // The player now faces along x, so an enemy on that side must be drawn straight up.
    OpenObjects(R"(
Kit: {base: level/kit}
Player start: {base: player/player, rotation: [0, 90, 0]}
Ground: {base: blocks/grass, position: [0, -2, 0], scale: [40, 4, 40]}
Enemies: {EnemyManager: {}, children: {Ahead: {position: [10, 1, 0]}, Doomed: {}}}
)",
                "Level2");
    Seconds(1.2f);
    Destroy(Named("Doomed"));
    Frames(2);
    // The dead enemy's blip stays among the children and is only hidden.
    EXPECT_EQ(Named("Blips").transform().ChildCount(), 2);
    EXPECT_THAT(offset("NavMesh_Ahead"), Near({0, 20, 0}, 0.1f));
    EXPECT_FALSE(Named("NavMesh_Doomed").Active());
}

TEST_F(LevelPlayTest, AFixedRadarTurnsItsCompassAndScalesItsRangeToTheScreen) {
    OpenLevel("Level1", R"(
Enemies: {EnemyManager: {}, children: {Near: {position: [25, 1, 0]}, Beyond: {position: [0, 1, 35]}}}
Screen:
  Canvas: {}
  children:
    Compass: {Image: {}}
    Dial:
      Image: {}
      NewRadarScript: {distance: 10, navRadar: ., navCompass: Compass, radarBufferTime: 0}
      RadarScalingScript: {m_RadarDistance: .}
)");
    FindFirst<SmoothMouseLook>()->rotationX = 90;
    Seconds(0.5f);

    const Transform& dial = Named("Dial").transform();
    // The range of 10 given in the scene has been scaled to 30.
    EXPECT_EQ(dial.Get<NewRadarScript>()->Distance(), 30);
    // A turn of 90 degrees to the right turns the compass the other way, and -90 reads as 270.
    EXPECT_NEAR(Named("Compass").transform().Angles().z, 270, 1);
    // The blip keeps its place to the right although the player has turned, as only the compass
    // follows him here. Beyond, at 35, is outside the range of 30 and is hidden, not held at the
    // rim.
    EXPECT_THAT(dial.Child(0)->LocalPosition(), Near({25, 0, 0}, 0.1f));
    EXPECT_TRUE(dial.Child(0)->object().Active());
    EXPECT_FALSE(dial.Child(1)->object().Active());
}

TEST_F(LevelPlayTest, AnimationsOfTheScenesOwnCanStartTheFinalScoreAndSwellACounter) {
    // The controller has to be written before the level opens, since the scene refers to it by
    // name.
    WriteContent("animators/cue.yaml", R"(
states:
  Waiting: {clip: {length: 0.5}, behaviours: [FinalBonusScore], to: {Done: {exit: 1}}}
  Done: {})");
    OpenLevel("Level1", R"(
Cue: {Animator: {controller: cue}}
Counter: {Animation: {clips: {CubesAmount: ui/pulse}}, CurrencyScaleAnimation: {}})");
    EXPECT_TRUE(Named<Animation>("Counter").State("CubesAmount").IsPlaying());

    FindFirst<EnemyCounter>()->StartResultScreen();
    // Long enough for the half-second clip of the waiting state to run out.
    Seconds(0.7f);
    EXPECT_EQ(FindFirst<ResultScreenController>()->scoreNum, FindFirst<PointSystemManager>()->TotalPoints);
}

TEST_F(LevelPlayTest, TheCubeCounterRunsUpToTheBalanceAndSettles) {
    OpenLevel("Level1", kOneEnemy);
    const CubePickupUI& counter = *FindFirst<CubePickupUI>();
    // A copy taken before any cubes are earned, because the counter recolors the label while it
    // runs.
    const Color regular = counter.label->color;

    BlockCurrency::Add(10);
    Seconds(0.45f);
    // Halfway up at this point, the label shows the running number and not the balance, in the
    // earning color and on a swollen panel.
    EXPECT_EQ(counter.label->text, "x 5");
    EXPECT_EQ(counter.label->color, counter.EarningColor);
    EXPECT_GT(counter.panel->LocalScale().x, 1);

    Seconds(0.5f);
    EXPECT_EQ(counter.label->text, "x 10");
    EXPECT_EQ(counter.label->color, regular);
    EXPECT_EQ(counter.panel->LocalScale().x, 1);
}

TEST_F(LevelPlayTest, TheCubeCounterKeepsItsPaceUntilItArrivesAndStartsAfreshWhenShownAgain) {
    OpenLevel("Level1", kOneEnemy);
    CubePickupUI& counter = *FindFirst<CubePickupUI>();
    const Color regular = counter.label->color;

    BlockCurrency::Add(100);
    Seconds(0.5f);
    const float pace = counter.velocity;
    EXPECT_GT(pace, 20);
    // Puts the shown number exactly on the balance while the counter is still moving.
    counter.currentBalance = 100;  // meeting the balance on the way is not arriving at it
    Frames(1);
    EXPECT_EQ(counter.velocity, pace);
    EXPECT_EQ(counter.label->color, counter.EarningColor);
    BlockCurrency::Add(10);
    Frames(6);
    // The balance is now 110. Six frames are enough to pass 102 only because the pace was kept; a
    // counter that began again from rest would lag behind.
    EXPECT_GT(counter.currentBalance, 102);

    counter.object().SetActive(false);
    BlockCurrency::Add(40);
    counter.object().SetActive(true);
    // Shown again, the counter jumps straight to 100 + 10 + 40 = 150, at rest and in its regular
    // color, without running up the 40 it missed.
    EXPECT_EQ(counter.label->text, "x 150");
    EXPECT_EQ(counter.label->color, regular);
    EXPECT_EQ(counter.velocity, 0);
    BlockCurrency::Remove(10);
    Frames(6);
    EXPECT_LT(counter.velocity, 0);
    // From rest the run down to 140 starts slowly, so after six frames less than 1 has gone.
    EXPECT_GT(counter.currentBalance, 149);
}

TEST_F(LevelPlayTest, ACoinPaysOnceHoweverOftenItIsEntered) {
    OpenLevel("Level1", std::string(kOneEnemy) +
                            "\nCoin: {base: level/coin, position: [0, 1, 0], _GoldPickup: {GoldSound: score/victory}}");
    Transform& coin = Named("Coin").transform();
    // Height 1 puts the coin on the player and 10 takes it away, so the last step is a second
    // entry. The coin is still there then, as it goes only some time after it has paid.
    for (const float height : {1.f, 10.f, 1.f}) {
        coin.SetPosition({0, height, 0});
        Frames(4);
    }
    EXPECT_EQ(Preferences::GetInt(StoredKey::kGold), 1);
    EXPECT_TRUE(Until([] { return !FindByName("Coin"); }, 4));
}

TEST_F(LevelPlayTest, TheOlderOfferGrantsItsPowerUpTenSecondsAfterItIsTaken) {
    Game();
    PowerUp::WaitedForPlay();
    OpenObjects("Screen: {OlderOfferScreen: {}}");
    // This point of the screen takes the offer, and the ten seconds count from here: not over at
    // 9.5, over at 10.5.
    Tap(Application::ScreenSize() * Vec2(0.6f, 0.35f));

    Seconds(9.5f);
    EXPECT_FALSE(Named<OlderOfferScreen>("Screen").over);
    Seconds(1);
    EXPECT_TRUE(Named<OlderOfferScreen>("Screen").over);
    PowerUp::NoPowerUp();
    // Once a power-up has been granted, declining has no effect.
    EXPECT_FALSE(PowerUp::GetNoPowerUp());
    EXPECT_TRUE(IsStoredDayToday(StoredKey::kLastPowerUpDay));
}

TEST_F(LevelPlayTest, PowerUpsAreDrawnByWeightAmongThoseNotOwned) {
    using enum PowerUp::Type;
    const auto shares = [](bool noneIsOption) {
        std::map<PowerUp::Type, double> share;
        // A type drawn for the first time starts from a share of 0, which the map supplies. With
        // 5000 draws the spread of a share is below 0.007, so a tolerance of 0.03 leaves room for
        // more than four times that.
        for (int draw = 0; draw < 5000; ++draw) share[PowerUp::ChoosePowerUp(noneIsOption)] += 1.0 / 5000;
        return share;
    };
    Game();
    EXPECT_NEAR(shares(true)[none], 0.3, 0.03);

    // Owning a power-up takes it out of the draw altogether, so its share is exactly 0 and not
    // merely small.
    PowerUp::Grant(bullet);
    auto share = shares(false);
    EXPECT_EQ(share[bullet], 0);
    EXPECT_NEAR(share[bulletRIP], 0.2, 0.03);
    EXPECT_NEAR(share[speed], 0.4, 0.03);
}

}  // namespace
}  // namespace quarry
