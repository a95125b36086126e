/*
 * Plays out fights between the player and enemies on foot in an open field, in simulated time.
 * OpenField takes scene text for the enemies and for other objects, with the player near the
 * origin, so an enemy's z is roughly its distance. Most tests move the player or press keys, wait
 * with Until for a state or for damage, and then compare positions, ranges or totals. A
 * parameterised suite puts every listed kind through the same two encounters, and the other tests
 * cover behaviour particular to one kind. The last ones deal with what enemies leave behind and
 * how the difficulty scales them.
 */
#include <set>

#include "enemies/CharacterDamage.h"
#include "enemies/SkirmishTest.h"
#include "enemies/guns/ArrowProjectile.h"
#include "enemies/guns/EnemyWeapon.h"
#include "enemies/guns/NPCAttack.h"
#include "enemies/roamer/Enemy.h"
#include "enemies/soldier/AI.h"
#include "enemies/soldier/AutoWayPoint.h"
#include "enemies/spiderbot/SpiderbotController.h"
#include "engine/physics/Rigidbody.h"
#include "level/CubePickupManager.h"
#include "level/DynamicDifficultyManager.h"
#include "level/ExplosiveObject.h"
#include "level/PointSystemManager.h"
#include "weapons/Pickups.h"

namespace quarry {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

using FootEnemies = SkirmishTest;

// The parameter is the name of a template under enemies/, so a new kind joins both tests by being
// added to the list of values.
class EveryFootEnemy : public SkirmishTest, public testing::WithParamInterface<std::string> {
protected:
    // Places the enemy straight ahead of the player and turns it half round to face them. The
    // doubled braces are fmt's way of writing literal ones.
    void Meet(float distance) {
        OpenField(fmt::format("Foe: {{base: enemies/{}, position: [0, 0, {}], rotation: [0, 180, 0]}}", GetParam(),
                              distance));
    }
};

TEST_P(EveryFootEnemy, LeavesAFarPlayerAloneAndHurtsANearOne) {
    // At 44 the enemy may wander a little but must stay beyond 38. Moving the player to z = 32
    // then leaves a gap of about 12, at which every kind has to do harm within 20 seconds.
    Meet(44);
    Seconds(3);
    EXPECT_GT(DistanceTo("Foe"), 38);
    EXPECT_EQ(DamageTaken(), 0);

    MovePlayer({0, 0, 32});
    EXPECT_TRUE(Until([] { return DamageTaken() > 0; }, 20));
}

TEST_P(EveryFootEnemy, DiesByThePlayersShots) {
    Meet(19);
    ASSERT_TRUE(ShootAt(Named("Foe"), 0.8f, [] { return EnemiesLeft() == 0; }));
    // A spider bot that is shot goes up in flames instead.
    EXPECT_EQ(Locator::Get<CubePickupManager>()->pool.size(), GetParam() == "spiderbot" ? 0u : 10u);
}

// The last argument names each test after its kind. GoogleTest requires such names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Gang, EveryFootEnemy,
                         testing::Values("thug", "rifleman", "marksman", "heavy", "archer", "sentry", "bowman",
                                         "sapper", "spiderbot", "crawler"),
                         [](const auto& kind) { return kind.param; });

TEST_F(FootEnemies, ARoamerWandersChasesRoundAWallAttacksAndGivesUp) {
    using enum Enemy::State;
    // The wall is 16 wide and stands halfway between the two, so the enemy has to go round it to
    // come within its attack distance of 5.
    OpenField("Foe: {base: enemies/thug, position: [0, 0, 24], Enemy: {_distance: {attack: 5, stop: 3, listen: 40}}}",
              "Wall: {base: blocks/brick, position: [0, 2, 12], scale: [16, 4, 1]}");
    Enemy& foe = Named<Enemy>("Foe");
    const auto reaches = [&](Enemy::State state) { return Until([&] { return foe._state == state; }, 12); };

    ASSERT_TRUE(reaches(Roam));
    ASSERT_TRUE(reaches(Idle));
    EXPECT_LE(Distance(foe.position(), foe.spawnPoint), 5.1f);
    EXPECT_FALSE(foe.isFollowing);

    // One point of damage is enough to turn an idle roamer into a pursuer, though it has not seen
    // the player past the wall.
    foe.Get<Stats>()->Damage(1, kZero, kZero);
    ASSERT_TRUE(reaches(Follow));
    ASSERT_TRUE(reaches(Attack));
    EXPECT_TRUE(Until([] { return DamageTaken() > 0; }, 6));
    EXPECT_LT(DistanceTo("Foe"), 5);

    // Slowed to 0.1, the enemy cannot catch up with the player, so the chase must end by its own
    // limit of about 10 seconds.
    foe._speed.run = 0.1f;
    MovePlayer({0, 0, 45});
    ASSERT_TRUE(reaches(Follow));
    const float chaseBegan = Time::Now();
    ASSERT_TRUE(reaches(Idle));
    EXPECT_NEAR(Time::Now() - chaseBegan, 10, 0.1);
}

TEST_F(FootEnemies, ABurstHasItsShotsSpacedAndEachDealsOneToTwoTimesTheDamage) {
    // The enemy's own attacks are switched off, so the shots are those of the explicit Fire calls.
    // With no inaccuracy the shots hit, and hits can be counted as shots.
    OpenField(R"(Foe: {base: enemies/thug, position: [0, 0, 8], Enemy: {_behaviour: {attack: false, type: Idle}},
        EnemyWeapon: {properties: {damage: 10, burstShots: 3, randomShots: 2, inaccuracy: [0, 0]}}})");
    Seconds(1);

    std::set<int> burstLengths;
    for (int burst = 0; burst < 10; ++burst) {
        // The start value of -100 lets the first hit of a burst pass the spacing check.
        int hits = 0, lastHit = -100;
        float before = DamageTaken();
        Named<EnemyWeapon>("Foe").Fire();
        // The step to the next frame is in the loop header, so the continue below still advances
        // the game.
        for (int frame = 0; frame < 40; ++frame, Frames(1)) {
            if (DamageTaken() == before) continue;
            // Takes the damage added since the last hit and remembers the new total. The rise must
            // be from one to two times the damage of 10.
            EXPECT_THAT(DamageTaken() - std::exchange(before, DamageTaken()), AllOf(Ge(10), Le(20)));
            EXPECT_GE(frame - std::exchange(lastHit, frame), 6);
            ++hits;
        }
        burstLengths.insert(hits);
    }
    // A burst has 3 shots plus a random 0 or 1, so randomShots: 2 is an upper bound that is not
    // reached. The set is sorted, and ten bursts must show both lengths and no other.
    EXPECT_THAT(burstLengths, ElementsAre(3, 4));
}

TEST_F(FootEnemies, AnArrowCanBeDodgedAndSticksInTheWall) {
    OpenField("Foe: {base: enemies/archer, position: [0, 0, 14]}",
              "Wall: {base: blocks/brick, position: [0, 2, -3], scale: [30, 4, 1]}");
    ASSERT_TRUE(Until([] { return bool(FindFirst<ArrowProjectile>()); }));
    const Handle<ArrowProjectile> arrow = FindFirst<ArrowProjectile>();
    // Moves aside after the arrow has left the bow, so it flies on to where the player stood.
    MovePlayer({3, 0, 0});

    ASSERT_TRUE(Until([&] { return arrow->Hit; }, 2));
    // The wall is centred at z = -3 and 1 thick, so its near face is at -2.5. The arrow stops
    // there and is removed within 0.8 seconds.
    EXPECT_NEAR(arrow->transform().Position().z, -2.5f, 0.5f);
    Seconds(0.8f);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(FootEnemies, APatrolGoesThereAndBackOrStopsAtTheEnd) {
    for (const bool once : {false, true}) {
        OpenField(fmt::format("Foe: {{base: enemies/patroller, position: [0, 0, 40], AI: {{firstWayPoint: P1, "
                              "targetPlayer: false, walkOnPatrol: false, patrolOnce: {}}}}}",
                              once),
                  R"(
P1: {base: enemies/waypoint, position: [0, 0, 43], AutoWayPoint: {waypointNumber: 1}}
P2: {base: enemies/waypoint, position: [4, 0, 43], AutoWayPoint: {waypointNumber: 2}}
P3: {base: enemies/waypoint, position: [8, 0, 43], AutoWayPoint: {waypointNumber: 3}}
Other: {base: enemies/waypoint, AutoWayPoint: {waypointNumber: 4, waypointGroup: 1}})");
        std::vector<int> stops{1};
        // Notes each change of waypoint until six stops are known or 600 frames have passed. The
        // patrol that runs once uses up all the frames, which shows that it adds no fourth stop.
        for (int frame = 0; frame < 600 && stops.size() < 6; ++frame, Frames(1)) {
            const int next = Named<AI>("Foe").curWayPoint->waypointNumber;
            if (next != stops.back()) stops.push_back(next);
        }
        // P3 is about 43 away from the first point and is found. From the second point the row is
        // about 83 away, and nothing is returned. Other, which carries group 1, turns up neither
        // here nor among the stops.
        EXPECT_EQ(Named<AutoWayPoint>("P1").FindClosest({7, 0, 0}, 0), Named("P3").Get<AutoWayPoint>());
        EXPECT_FALSE(Named<AutoWayPoint>("P1").FindClosest({7, 0, -40}, 0));
        EXPECT_EQ(stops, (once ? std::vector{1, 2, 3} : std::vector{1, 2, 3, 2, 1, 2}));
    }
}

TEST_F(FootEnemies, ASoldierOverlooksASneakingPlayerButHearsAShot) {
    OpenField("Foe: {base: enemies/sentry, position: [0, 0, 50], AI: {attackRange: 30, listenRange: 30}}");
    Draw(WeaponID::M1911);
    Seconds(1.5f);
    Click(Key::C);
    Seconds(0.5f);
    // The player is now 25 away, inside the attack range of 30. Sneaking cuts the range to 12, so
    // the soldier still does not see them.
    MovePlayer({0, 0, 25});
    Seconds(2);
    AI& soldier = Named<AI>("Foe");
    EXPECT_FALSE(soldier.sawPlayer);
    EXPECT_FLOAT_EQ(soldier.attackRangeAmt, 12);

    // Turns the view 60 degrees away from the soldier, so that it is the noise that gives the
    // player away and not a hit.
    Player().MouseLookComponent->rotationY = 60;
    Seconds(0.3f);
    Draw(WeaponID::AK47);
    HoldFor(Key::Mouse1, 1.6f);
    EXPECT_TRUE(soldier.heardPlayer);
    // Hearing the shots raises the range sixfold, from 30 to 180, which takes in the player at 25.
    EXPECT_EQ(soldier.attackRange, 180);
    EXPECT_TRUE(Until([&] { return soldier.sawPlayer; }, 1));
}

TEST_F(FootEnemies, ASoldierSearchesWhereItLostThePlayerAndGivesUp) {
    OpenField("Foe: {base: enemies/sentry, position: [0, 0, 21], rotation: [0, 180, 0]}",
              "Wall: {base: blocks/brick, position: [20, 2, 0], scale: [1, 4, 20]}");
    AI& soldier = Named<AI>("Foe");
    ASSERT_TRUE(Until([&] { return soldier.sawPlayer; }, 3));

    // Puts the player behind the wall at x = 20, out of sight.
    MovePlayer({22, 0, -8});
    ASSERT_TRUE(Until([&] { return soldier.timeout <= 0; }, 4));
    const Vec3 gaveUpAt = soldier.transform().Position();
    // The soldier ran for 3 seconds towards the place where it last saw the player, so it has
    // covered three times its run speed along z. After that it must stand still.
    EXPECT_THAT(gaveUpAt, Near({0, 0, 21 - 3 * soldier.runSpeed}, 0.5f));
    Seconds(2);
    EXPECT_THAT(soldier.transform().Position(), Near(gaveUpAt, 0.1f));

    soldier.Get<CharacterDamage>()->ApplyDamage(1, kZero, kZero);
    EXPECT_EQ(soldier.attackRange, 66);
}

TEST_F(FootEnemies, ASearchingSoldierThatHearsAShotTurnsOnThePlayerWithinTheSameStep) {
    OpenField("Foe: {base: enemies/sentry, position: [0, 0, 20], rotation: [0, 180, 0], AI: {listenRange: 100}}");
    AI& soldier = Named<AI>("Foe");
    Draw(WeaponID::AK47);
    // The order matters: the soldier has to see the player first and then lose them, because the
    // search begins from a lost sighting.
    ASSERT_TRUE(Until([&] { return soldier.sawPlayer; }, 3));
    Click(Key::C);
    MovePlayer({0, 0, -19});
    Player().MouseLookComponent->rotationY = 60;
    ASSERT_TRUE(Until([&] { return soldier.timeout < 2.5f; }, 2)) << "it has lost a crouching player";

    Hold(Key::Mouse1);
    float timeout = soldier.timeout;
    Vec3 place = soldier.transform().Position();
    // Keeps the timeout and position from just before each frame, so that after the loop they
    // belong to the moment before the shot was heard.
    for (int frame = 0; frame < 60 && !soldier.heardPlayer; ++frame) {
        timeout = soldier.timeout;
        place = soldier.transform().Position();
        Frames(1);
    }
    // Lets go of the key before the next assertion, which would leave the test with it still held
    // if it failed.
    Release(Key::Mouse1);
    ASSERT_TRUE(soldier.heardPlayer);
    // Had the search gone on in the frame of the shot, the timeout or the position would have
    // changed. Both must be what they were before it.
    EXPECT_EQ(soldier.timeout, timeout) << "the search step looked again, with its longer sight";
    EXPECT_THAT(soldier.transform().Position(), Near(place, 1e-4f));
}

TEST_F(FootEnemies, WalkingBombsAreGoneAfterTheirBlast) {
    for (const std::string kind : {"sapper", "spiderbot", "crawler"}) {
        OpenField("Foe: {base: enemies/" + kind + ", position: [0, 0, 8]}");
        // The player does not fire here, so the enemy count reaches 0 through the bomb's own
        // blast. The damage limits then show that it reached the player.
        ASSERT_TRUE(Until([] { return EnemiesLeft() == 0; }, 12)) << kind;
        EXPECT_THAT(DamageTaken(), AllOf(Ge(8), Le(50))) << kind;
    }
}

TEST_F(FootEnemies, ASpiderBotLosesAFarPlayerAndSparesOneWhoHasWon) {
    using enum SpiderbotController::SpiderState;
    OpenField("Foe: {base: enemies/spiderbot, position: [0, 0, 13]}", "Score: {PointSystemManager: {}}");
    const SpiderbotController& spider = Named<SpiderbotController>("Foe");
    const auto reaches = [&](auto state) { return Until([&] { return spider.spiderState == state; }, 6); };
    ASSERT_TRUE(reaches(Chase));
    // From 13 ahead to 15 behind the origin the gap grows to more than the spider bot will follow,
    // and it goes idle.
    MovePlayer({0, 0, -15});
    ASSERT_TRUE(reaches(Idle));

    // With the level already ended, the spider bot still reaches its attack state next to the
    // player, but it must not blow up.
    Named<PointSystemManager>("Score").levelEndTriggered = true;
    MovePlayer({0, 0, 2});
    ASSERT_TRUE(reaches(Attack));
    Seconds(2);
    EXPECT_FALSE(Named<ExplosiveObject>("Foe").detonated);
}

TEST_F(FootEnemies, ASoldierShootsAHeadThatLeansOutOfCover) {
    // The cover spans x from -3.9 to 0.1, so its edge is just past the player at 0. Standing
    // straight they are hidden, and a small lean brings the head into view.
    OpenField("Foe: {base: enemies/sentry, position: [0, 0, 8], rotation: [0, 180, 0], AI: {eyeHeight: 2}}",
              "Cover: {base: blocks/brick, position: [-1.9, 2, 1], scale: [4, 4, 0.3]}");
    Seconds(2);
    EXPECT_FALSE(Named<AI>("Foe").sawPlayer);

    Hold(Key::V);
    EXPECT_TRUE(Until([] { return DamageTaken() > 0; }, 20));
}

TEST_F(FootEnemies, ASoldierMayNotBeThereAndShovesWhatIsInItsWay) {
    // A spawn chance of 0 means the first soldier is not there at all, so one enemy is counted.
    OpenField(R"(Absent: {base: enemies/sentry, position: [9, 0, 20], AI: {randomSpawnChance: 0}},
        Foe: {base: enemies/sentry, position: [0, 0, 20], rotation: [0, 180, 0]})",
              "Crate: {position: [0, 0.5, 17], BoxCollider: {}, Rigidbody: {}}");
    EXPECT_EQ(EnemiesLeft(), 1);
    // The crate lies on the soldier's way to the player, and a speed below -4 along z means that
    // it was pushed towards them.
    EXPECT_TRUE(Until([&] { return Named<Rigidbody>("Crate").Velocity().z < -4; }, 4));
}

TEST_F(FootEnemies, AFallenEnemysAmmunitionDropsToTheGround) {
    OpenField("A: {base: enemies/thug, position: [-5, 0, 40]}, B: {base: enemies/sentry, position: [5, 0, 40]}");
    // The two enemies die by different routes, one by damage and one by a message, and both must
    // drop a clip.
    Named<Stats>("A").Damage(1000, kZero, kZero);
    Named("B").Send("Die");
    Seconds(2);
    const auto drops = FindAll<AmmoPickupC17>();
    ASSERT_EQ(drops.size(), 2u);
    // Debris meets characters, so the falling body shoves the clip a little way (about 0.3) before it comes to rest.
    EXPECT_THAT(drops[0]->transform().Position(), Near({-5, 0, 40}, 0.5f));
    // Checked apart from the position above, whose tolerance of 0.5 would let a clip hang in the
    // air.
    EXPECT_NEAR(drops[0]->transform().Position().y, 0, 0.05f) << "it lies on the ground";

    MovePlayer({-5, 0, 40});
    EXPECT_TRUE(Until([&] { return !drops[0]; }, 1));
}

TEST_F(FootEnemies, CubesFlyToThePlayerAndAreUsedAgain) {
    OpenField("");
    CubePickupManager& cubes = *Locator::Get<CubePickupManager>();
    // Each call puts out 10 cubes. Those 4 away fly to the player and are worth 10 in all, and
    // those 40 away stay where they are.
    cubes.SpawnBlocks({0, 1, 4}, nullptr);
    cubes.SpawnBlocks({0, 1, 40}, nullptr);
    Seconds(2);
    EXPECT_EQ(BlockCurrency::Balance(), 10);
    EXPECT_EQ(FindAll<CubePickup>().size(), 10u);

    cubes.SpawnBlocks({0, 1, 40}, nullptr);
    // The 10 collected cubes are used again, so the pool stands at 20. Without that the third call
    // would bring it to 30.
    EXPECT_EQ(cubes.pool.size(), 20u);
    // The cubes left lying expire within this time and add nothing to the balance.
    Seconds(9.1f);
    EXPECT_TRUE(FindAll<CubePickup>().empty());
    EXPECT_EQ(BlockCurrency::Balance(), 10);
}

TEST_F(FootEnemies, TheDifficultyScalesEnemiesAndFollowsWinsAndDeaths) {
    Game();
    const Handle<Object> holder = Object::Create("Launch");
    // The manager has to outlive the change of scene below, because the enemies take their scaling
    // from it when they start.
    holder->KeepAcrossLoads();
    DynamicDifficultyManager& difficulty = *holder->Add<DynamicDifficultyManager>();
    difficulty.DifficultySelected(2);
    difficulty.DifficultySelected(5);
    for (int wins = 0; wins < 3; ++wins) difficulty.IncrementDifficulty();

    OpenField(R"(A: {base: enemies/thug, position: [0, 0, 45], Stats: {maxHealth: 100}},
        B: {base: enemies/sentry, position: [5, 0, 45], CharacterDamage: {hitPoints: 100}, NPCAttack: {damage: 10}})");
    const Stats& health = Named<Stats>("A");
    // Three wins have reached the top step, whose factor is 1.4: 100 becomes 140 and a damage of
    // 10 becomes 14.
    EXPECT_NEAR(health.health, 140, 0.01);
    EXPECT_NEAR(Named<CharacterDamage>("B").hitPoints, 140, 0.01);
    EXPECT_NEAR(Named<NPCAttack>("B").damage, 14, 0.01);

    // There is no step above the top one. Below it, every death rescales, whether or not the step changes.
    for (const float expected : {140.f, 140.f, 130.f, 130 * 1.3f / 1.4f}) {
        difficulty.IncrementDeath();
        EXPECT_NEAR(health.health, expected, 0.01);
    }
    // These make thirteen deaths. Choice 2 stands for index 7, as the last check shows, and three
    // wins lead to 10. One step down at each third death makes four steps, which agrees with 6.
    for (int deaths = 0; deaths < 9; ++deaths) difficulty.IncrementDeath();
    EXPECT_EQ(difficulty.m_DifficultyIndex, 6);
    difficulty.DifficultySelected(0);
    EXPECT_NEAR(difficulty.GetDifficulty(), 0.7f, 1e-5);
    // Starts the difficulties afresh, after which choice 2 gives its own index again, with no
    // trace of the wins and deaths before.
    difficulty.StartDifficulties();
    difficulty.DifficultySelected(2);
    EXPECT_EQ(difficulty.m_DifficultyIndex, 7);
}

}  // namespace
}  // namespace quarry
