/*
 * Feeds the game numbers far outside their normal range and checks that they end up clamped,
 * saturated or refused. They come in by four routes: served balance settings, stored preferences,
 * level files and the leaderboard file. The tests that loop over values start a new run for nearly
 * every case, but the save outlives `Quit`, so a case has to rewrite or delete what an earlier one
 * left behind. Values are stored after `Game()` has started a run and before the level or loader
 * that reads them.
 */
#include <climits>

#include "core/BlockCurrency.h"
#include "core/StoredKeys.h"
#include "enemies/Stats.h"
#include "enemies/guns/EnemyWeapon.h"
#include "engine/online/ScoreBook.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "level/PointSystemManager.h"
#include "level/PowerUp.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HealthPickup.h"
#include "services/BalanceCentral.h"
#include "support/SceneTest.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

/// The numbers that a server has been seen to send.
constexpr double kHostile[] = {1e9, 1e30, -1e30, 2147483647, -2147483648.0};
/// A level's file holds only whole numbers where it gives a count.
constexpr int kHostileWhole[] = {1'000'000'000, INT_MAX, INT_MIN};

// Builds small levels on flat ground, with a player start and a kit, to which a test adds its own
// objects.
class OutOfRangeNumbers : public SceneTest {
protected:
    // Options are read when the run starts, so the constructor is early enough to set the screen
    // size.
    OutOfRangeNumbers() { options.screenSize = {160, 90}; }

    // Only the kit goes through the formatter here; `objects` is appended as it is, so its braces
    // must already be single. Kit, player start and ground take the first three lines, which fixes
    // the line numbers that errors report for `objects`.
    void OpenLevel(std::string_view name, const std::string& objects, std::string_view kit = "{base: level/kit}") {
        OpenObjects(fmt::format("Kit: {}", kit) + R"(
Player start: {base: player/player}
Ground: {base: blocks/grass, position: [0, -2, 0], scale: [40, 4, 40]}
)" + objects,
                    name);
        // `OpenObjects` has already played one frame, so a test looks at the level after three.
        Frames(2);
    }

    /// Opens level 1 with the weapon `id` in hand, which the player owns.
    Weapon& DrawInLevel1(WeaponID id, const std::string& objects = "") {
        // The unlock is stored before the level opens, so that the level's player starts out
        // owning the weapon. Both callers have started the run by then.
        Preferences::SetInt("WeaponUnlockedByLevel_" + std::string(NameOf(id)), 1);
        OpenLevel("Level1", objects);
        FindFirst<PlayerWeapons>()->SelectWeapon(id);
        Seconds(1);
        return *FindFirst<PlayerWeapons>()->activeWeapon;
    }
};

// A positive share ends up as a factor of 11 and a negative one as the lowest that the setting
// allows: 0 for ammunition, health packs and enemy health, 0.1 for the player's speed. The
// untouched walking speed is measured first, in a run without served settings, as the yardstick
// for all five shares.
TEST_F(OutOfRangeNumbers, AServedShareStaysInItsRangeAndIsNamed) {
    OpenLevel("Level1", "");
    const float baseWalk = FindFirst<FPSRigidBodyWalker>()->walkSpeed;
    const float walkToSprint = baseWalk / FindFirst<FPSRigidBodyWalker>()->sprintSpeed;
    int warnings = 0;
    for (const double share : kHostile) {
        SCOPED_TRACE(share);
        Quit();
        Game();
        // The settings are written before the boot scene opens, since that is where they are
        // loaded. The keys differ in case on purpose: the level is still Level1, and the log must
        // name the key as it was served.
        WriteContent("online/DynamicVariables/" + Application::Identifier() + "/balance-settings.json",
                     fmt::format(R"({{"level1_ammoDrops": {0}, "LEVEL1_AIHEALTHPOINTS": {0}, "Level1_AIDamage": {0},
                                      "level1_healthPacks": {0}, "level1_playerSpeed": {0}}})",
                                 share));
        OpenObjects("Boot: {base: shell/boot}");
        ASSERT_TRUE(Until([] { return !BalanceCentral::Instance()->jsonToRead.empty(); }, 5));
        // The log is kept for the whole test and not per run, so the expected count grows by one
        // with each share. After the third share, each key checked below must have been named
        // exactly three times.
        ++warnings;
        OpenLevel("Level1", R"(
Enemies: {EnemyManager: {}, children: {Foe: {base: enemies/thug, position: [0, 0, 30]}}}
Ammo Pickups:
  children:
    Box: {base: pickups/ammo, position: [5, 0, 0], AmmoPickupC17: {ammoToAdd: 64}}
    Full: {base: pickups/ammo, position: [8, 0, 0], AmmoPickupC17: {ammoToAdd: 2147483647}}
Health Pickups: {children: {Pack: {base: supplies/health, position: [-5, 0, 0], HealthPickup: {healthToAdd: 25}}}}
)");
        // The sign alone decides which bound applies. The box of 64 becomes 64 * 11 = 704, while
        // the full one is at the largest integer already and must stay there instead of wrapping.
        const bool raised = share > 0;
        EXPECT_EQ(Named<AmmoPickupC17>("Box").ammoToAdd, raised ? 64 * 11 : 0);
        EXPECT_EQ(Named<AmmoPickupC17>("Full").ammoToAdd, raised ? INT_MAX : 0);
        EXPECT_EQ(Named<HealthPickup>("Pack").healthToAdd, raised ? 25 * 11 : 0);
        // An enemy without health falls at once.
        const Handle<Stats> foe = FindFirst<Stats>();
        EXPECT_TRUE(raised ? foe && foe->maxHealth > 100 && foe->maxHealth < 1e5f : !foe || foe->maxHealth == 0);
        // A player who keeps a tenth of the speed can still win the level.
        const FPSRigidBodyWalker& walker = *FindFirst<FPSRigidBodyWalker>();
        // Walking and sprinting must be scaled by the same factor, or their ratio would drift from
        // the one measured at the start.
        EXPECT_NEAR(walker.walkSpeed / walker.sprintSpeed, walkToSprint, 1e-5f);
        EXPECT_FLOAT_EQ(walker.walkSpeed, baseWalk * (raised ? 11 : 0.1f));
        for (const char* key : {"level1_ammoDrops", "LEVEL1_AIHEALTHPOINTS", "level1_playerSpeed"}) {
            EXPECT_EQ(Logged(fmt::format("{} of ", key)), warnings) << key;
        }
    }
}

// Ammunition stored under the weapon's name is added to its reserve when the weapon is drawn, and
// the stored amount then returns to 0. Negative amounts add nothing, and the largest integer fills
// the reserve to the limit.
TEST_F(OutOfRangeNumbers, StoredAmmunitionForLaterNeverTurnsTheReserveNegative) {
    const struct { int stored, added; } cases[] = {{0, 0}, {64, 64}, {INT_MAX, INT_MAX}, {INT_MIN, 0}, {-1'000'000, 0}};
    int base = 0;
    for (const auto& [stored, added] : cases) {
        SCOPED_TRACE(stored);
        Quit();
        Game();
        Preferences::SetInt("MiniUzi", stored);
        const Weapon& uzi = DrawInLevel1(WeaponID::MiniUzi);
        ASSERT_EQ(uzi.id, WeaponID::MiniUzi);
        // The case with nothing stored gives the plain reserve that the later cases build on, so
        // it has to stay first.
        if (stored == 0) base = uzi.ammo;
        // The largest amount is compared directly, because `base + added` would overflow in the
        // test itself.
        EXPECT_EQ(uzi.ammo, added == INT_MAX ? INT_MAX : base + added);
        EXPECT_EQ(Preferences::GetInt("MiniUzi"), 0);
    }
}

// Ammunition for a weapon that is not carried goes to the store. Two boxes of 1,000,000,000 fit,
// as 2,000,000,000 is below 2,147,483,647; two of the largest integer must stop at it, and
// negative ones must leave 0.
TEST_F(OutOfRangeNumbers, ALevelsAmmunitionPickupsSaturateTheStoreAndTheReserve) {
    for (const int amount : kHostileWhole) {
        SCOPED_TRACE(amount);
        Quit();
        Game();
        // The previous pass unlocked the weapon in the same save. Without this the player would
        // already carry it, and the boxes would not go to the store.
        Preferences::Delete("WeaponUnlockedByLevel_MiniUzi");
        // Two boxes under the player's feet for a weapon that is not yet carried.
        OpenLevel("Level1", fmt::format(R"(
Ammo Pickups: {{children: [{{base: pickups/ammo, AmmoPickupC17: {{weaponID: MiniUzi, ammoToAdd: {0}}}}},
                           {{base: pickups/ammo, AmmoPickupC17: {{weaponID: MiniUzi, ammoToAdd: {0}}}}}]}}
)",
                                        amount));
        Seconds(1);
        const int stored = Preferences::GetInt("MiniUzi");
        // Doubling is done only below half of the largest integer, so that the expected value
        // cannot overflow.
        EXPECT_EQ(stored, amount > 0 ? (amount >= INT_MAX / 2 ? INT_MAX : 2 * amount) : 0);

        const Weapon& uzi = DrawInLevel1(WeaponID::MiniUzi);
        // The reserve also holds the weapon's own rounds, hence at least `stored`. A sum that
        // wrapped would be negative and fail here.
        EXPECT_GE(uzi.ammo, stored);
    }
}

TEST_F(OutOfRangeNumbers, ALevelsPointsSaturateTheScore) {
    for (const int points : kHostileWhole) {
        SCOPED_TRACE(points);
        Quit();
        Game();
        // The pass before may have left the largest integer here. Starting again from -5 also
        // shows whether a score of 0 gets written.
        Preferences::SetInt(StoredKey::kHighScore, -5);
        OpenLevel("Level2", "",
                  fmt::format("{{base: level/kit, children: {{Mission: {{PointSystemManager: "
                              "{{PointsForEnemyBlock: {0}, PointsForLevel: [{0}, {0}, {0}, {0}, {0}, {0}]}}}}}}}}",
                              points));
        PointSystemManager& score = *FindFirst<PointSystemManager>();
        for (int cube = 0; cube < 3; ++cube) score.SetEnemyBlockPoints();
        score.SetTimeBonusPoints();

        // Three cubes of the smallest of these already pass the largest score.
        const int expected = points > 0 ? INT_MAX : 0;
        EXPECT_EQ(score.TotalPoints, expected);
        EXPECT_EQ(score.highScore, expected);
        EXPECT_EQ(score.Gold, RoundToInt(expected * 0.01f));
        // With negative points the score stays 0 and the stored -5 is left alone, although
        // `highScore` itself reads 0.
        EXPECT_EQ(Preferences::GetInt(StoredKey::kHighScore), points > 0 ? INT_MAX : -5);
    }
}

// Only a stored value of exactly 1 means owned. The sum over the four power-ups is then 4, and it
// is 0 for everything else; a 2 taken at face value would give 8. Each factor must fall back to 1
// when nothing is owned.
TEST_F(OutOfRangeNumbers, AStoredPowerUpIsOwnedOnlyWhenItHoldsOne) {
    const struct { int stored, owned; } cases[] = {{1, 1}, {0, 0}, {2, 0}, {INT_MAX, 0}, {INT_MIN, 0}, {-1, 0}};
    for (const auto& [stored, owned] : cases) {
        SCOPED_TRACE(stored);
        Game();
        for (const char* key :
             {StoredKey::kBulletBonus, StoredKey::kBulletRIPBonus, StoredKey::kArmorBonus, StoredKey::kSpeedBonus}) {
            Preferences::SetInt(key, stored);
        }
        // The run is already going when the keys change, so they are loaded again explicitly.
        PowerUp::Load();
        EXPECT_EQ(*PowerUp::bullet + *PowerUp::bulletRIP + *PowerUp::armor + *PowerUp::speed, 4 * owned);
        EXPECT_FLOAT_EQ(PowerUp::DamageDealtFactor(), owned ? 1.75f : 1);
        EXPECT_FLOAT_EQ(PowerUp::DamageTakenFactor(), owned ? 0.67f : 1);
        EXPECT_FLOAT_EQ(PowerUp::SpeedFactor(), owned ? 1.25f : 1);
        Quit();
    }
}

// The stored values are negative, and the functions that read them must return 0 instead.
TEST_F(OutOfRangeNumbers, StoredScoresAndCubesAreNeverNegative) {
    Game();
    Preferences::SetInt(StoredKey::kHighScore, INT_MIN);
    Preferences::SetInt(StoredKey::kOverallScore, -1);
    EXPECT_EQ(PointSystemManager::GetHighScore(), 0);
    EXPECT_EQ(PointSystemManager::GetOverallScore(), 0);
    Preferences::SetInt(StoredKey::kCubes, -30);
    EXPECT_EQ(BlockCurrency::Balance(), 0);
}

TEST_F(OutOfRangeNumbers, LeaderboardScoresBeyondTheIntegersReadAsTheLargest) {
    Game();
    // The first score is 2^32, which cut to 32 bits would be 0, and the second is 2^64 - 1, which
    // would be -1. Both must read as the largest integer. They tie, so the checks on the first two
    // places do not depend on which player comes first.
    DataFiles::Write("leaderboards.json", R"({"players": {"a": "Ann", "b": "Bob", "c": "Cid"}, "boards": {"Level 1": [
        {"player": "a", "score": 4294967296, "time": 0},
        {"player": "b", "score": 18446744073709551615, "time": 0},
        {"player": "c", "score": -2147483648, "time": 0}]}})");
    const std::vector<ScoreEntry> standings = ScoreBook().Standings("Level 1", TimeSpan::AllTime);
    ASSERT_EQ(standings.size(), 3u);
    for (int at : {0, 1}) EXPECT_EQ(standings[at].formattedValue, "2,147,483,647");
    EXPECT_EQ(standings[2].formattedValue, "0");
}

// Opening such a level must throw, and the logged error must name the file, the line and what was
// expected there.
TEST_F(OutOfRangeNumbers, ALevelRefusesNegativeAmountsAndEmptyGroupsWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Pack: {base: supplies/health, HealthPickup: {healthToAdd: -2147483648}}",
         "a number of 0 or more, not \"-2147483648\""},
        {"Foe: {base: enemies/thug, EnemyWeapon: {properties: {damage: -1000}}}",
         "a number of 0 or more, not \"-1000\""},
        {"Foe: {base: enemies/thug, EnemyWeapon: {properties: {burstShots: -1}}}", "a number of 0 or more, not \"-1\""},
        {"Foe: {base: enemies/thug, Stats: {maxHealth: -1}}", "a number of 0 or more, not \"-1\""},
        {"Foe: {base: enemies/sentry, CharacterDamage: {hitPoints: -1}}", "a number of 0 or more, not \"-1\""},
        {"Foe: {base: enemies/thug, Enemy: {_properties: {attackRange: []}}}", "at least one number"},
    };
    // Each case gets a scene name of its own, Refused1 and so on, so that its error cannot be
    // mistaken for another's.
    int scene = 0;
    for (const auto& [objects, error] : cases) {
        SCOPED_TRACE(objects);
        const std::string name = fmt::format("Refused{}", ++scene);
        EXPECT_ANY_THROW(OpenLevel(name, fmt::format("\n\n{}\n", objects)));
        // The third line of the objects.
        EXPECT_THAT(TakeErrors(), testing::Contains(fmt::format("scenes/{}.yaml:7: expected {}", name, error)));
    }
}

// Zero health is accepted, unlike -1, and means that the enemy falls without being hit. The guard
// keeps its usual hit points and must be the only one left, which shows that the others went
// because of their health.
TEST_F(OutOfRangeNumbers, AnEnemyOfNoHealthFallsAtOnceOfEitherKind) {
    OpenLevel("Level1", R"(
Enemies:
  EnemyManager: {}
  children:
    Thug: {base: enemies/thug, position: [0, 0, 30], Stats: {maxHealth: 0}}
    Sentry: {base: enemies/sentry, position: [5, 0, 30], CharacterDamage: {hitPoints: 0}}
    Guard: {base: enemies/sentry, position: [-5, 0, 30]}
)");
    Seconds(1);
    EXPECT_EQ(Named("Enemies").transform().Children().size(), 1u);
    EXPECT_EQ(Named("Enemies").transform().Children().front()->object().Name(), "Guard");
}

// Both shot counts are the largest integer, so a plain sum of the two would overflow. Three shots
// within 20 seconds show that the burst really starts and goes on.
TEST_F(OutOfRangeNumbers, AnEndlessBurstSaturatesAndKeepsFiring) {
    OpenLevel("Level1", R"(
Enemies:
  EnemyManager: {}
  children:
    Foe: {base: enemies/thug, position: [0, 0, 8], EnemyWeapon: {properties: {burstShots: 2147483647, randomShots: 2147483647}}}
)");
    EXPECT_TRUE(Until([&] { return FindFirst<EnemyWeapon>()->shotsFired >= 3; }, 20));
}

}  // namespace
}  // namespace quarry
