/*
 * Checks the props, zones, weather and timed effects of a level in small scenes written as YAML
 * text. Each test opens its scene, acts on it through the player's keys, a shot or a direct damage
 * call, lets game time run, and then reads the components by object name. The waits carry much of
 * the meaning, since fuses, timers and spawn lists are told apart only by what has happened at a
 * given moment.
 */
#include "enemies/CharacterDamage.h"
#include "enemies/SkirmishTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "level/BreakableObject.h"
#include "level/EnvironmentManagerV2.h"
#include "level/ExplosiveObject.h"
#include "level/MineExplosion.h"
#include "level/Movers.h"

namespace quarry {
namespace {

using LevelObjects = SkirmishTest;

TEST_F(LevelObjects, OneShotSetsOffARowOfBarrelsAndAMine) {
    OpenField("", R"(
First: {base: props/barrel, position: [0, 0.6, 12]}
Second: {base: props/barrel, position: [3.5, 0.6, 12]}
Third: {base: props/barrel, position: [7, 0.6, 12], layer: Breakables}
Mine: {base: props/mine, position: [10.5, 0.5, 12]}
Far: {base: props/barrel, position: [20, 0.6, 12]})");
    // A handle, since the barrel is gone by the end of the test. After four seconds only Far, 9.5
    // from the mine, may still hold a charge.
    const Handle<ExplosiveObject> first = Named<ExplosiveObject>("First");
    ASSERT_TRUE(ShootAt(first->object(), 0, [&] { return first->detonated; }));
    Seconds(4);
    EXPECT_THAT(FindAll<Charge>(), testing::ElementsAre(Named("Far").Get<Charge>()));
    EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(LevelObjects, ABarrelsBlastWeakensWithDistanceAndStopsAtWalls) {
    OpenField(R"(
        Open: {base: enemies/heavy, position: [3.5, 0, 3.5], Enemy: {_behaviour: {attack: false, type: Idle}}},
        Sheltered: {base: enemies/heavy, position: [-3.5, 0, 3.5], Enemy: {_behaviour: {attack: false, type: Idle}}})",
              R"(
Barrel: {base: props/barrel, position: [0, 1, 3.5], ExplosiveObject: {explosionDamage: 200, radius: 7}}
Wall: {base: blocks/brick, position: [-2, 2, 3.5], scale: [1, 4, 4]}
Loose: {layer: FallingProps, position: [0, 0.5, 7], BoxCollider: {}, Rigidbody: {mass: 20}})");
    Seconds(0.5f);
    Named("Barrel").Send("Damage", 100);
    // The blast comes between 0.15 and 0.25 seconds after the hit that sets it off, so nobody is
    // hurt at the first check.
    Seconds(0.15f);
    EXPECT_EQ(DamageTaken(), 0);
    Seconds(0.1f);

    EXPECT_NEAR(DamageTaken(), 100, 1);
    EXPECT_NEAR(Named<Stats>("Open").health, 260 - 96, 1);
    EXPECT_EQ(Named<Stats>("Sheltered").health, 260);
    EXPECT_GT(Named<Rigidbody>("Loose").Velocity().y, 1);
}

// Near and Sheltered stand 2.6 from the mine on opposite sides, so only the wall can account for
// the difference between them. Far is 3.5 away and out of reach.
TEST_F(LevelObjects, AMineWarnsThenHurtsAllWhoAreNearAndUnsheltered) {
    OpenField(R"(
        Near: {base: enemies/sentry, position: [2.6, 0, 4], AI: {attackRange: 0}},
        Sheltered: {base: enemies/sentry, position: [-2.6, 0, 4], AI: {attackRange: 0}},
        Far: {base: enemies/sentry, position: [0, 0, 7.5], AI: {attackRange: 0}})",
              R"(
Mine: {base: props/mine, position: [0, 1, 4]}
Wall: {base: blocks/brick, position: [-1.5, 2, 4], scale: [0.5, 4, 2]})");
    const Handle<MineExplosion> mine = Named<MineExplosion>("Mine");
    Seconds(1);
    // Placed at height 1, the mine must have settled on the ground before anyone walks up to it.
    EXPECT_THAT(mine->transform().Position(), Near({0, 0, 4}));

    Hold(Key::W);
    ASSERT_TRUE(Until([&] { return mine->detonated; }, 2));
    Release(Key::W);
    EXPECT_EQ(DamageTaken(), 0);
    Seconds(0.4f);
    // Unlike the barrel's, this damage does not fade with distance: the player and Near both lose
    // 45.
    EXPECT_EQ(DamageTaken(), 45);
    EXPECT_EQ(Named<CharacterDamage>("Near").hitPoints, 80 - 45);
    EXPECT_EQ(Named<CharacterDamage>("Sheltered").hitPoints, 80);
    EXPECT_EQ(Named<CharacterDamage>("Far").hitPoints, 80);
    // The handle turns empty once the mine has been destroyed.
    EXPECT_TRUE(Until([&] { return !mine; }, 3));
}

TEST_F(LevelObjects, ThePlayerRidesTheElevatorAndThePlatformSteadily) {
    const std::pair<std::string, Vec3> rides[] = {{"elevator", {0, 6, 0}}, {"platform", {8, 0, 8}}};
    for (const auto& [ride, travel] : rides) {
        OpenField("", "Ride: {base: level/" + ride + ", position: [10, 7, 10]}");
        const Transform& deck = *Named("Ride").transform().Child(1);
        MovePlayer(deck.Position());
        Seconds(1);

        // One box gathers where the deck goes, the other where the player stands relative to it.
        // The first must span the ride's whole travel, while the second must stay almost a point,
        // about 1 above the deck.
        Bounds course, footing;
        for (int frame = 0; frame < 600; ++frame, Frames(1)) {
            course.Include(deck.Position());
            footing.Include(Player().transform().Position() - deck.Position());
        }
        EXPECT_THAT(course.Size(), Near(travel, 0.15f)) << ride;
        EXPECT_THAT(footing.Size(), Near(kZero, 0.06f)) << ride;
        EXPECT_NEAR(footing.Center().y, 1, 0.15f) << ride;
    }
}

// Of 150 hit points the first blow leaves 50 and the second breaks the prop. The third waits until
// the sound has ended, because a repeat could not be told from the first sound while that still
// played. Bare has neither renderer nor collider, and must break all the same.
TEST_F(LevelObjects, APropBreaksOnceWithOneSoundWhateverItLacks) {
    OpenObjects(R"(
Crate: {base: props/breakable_crate, BreakableObject: {hitPoints: 150}}
Bare: {AudioSource: {clip: props/smash}, BreakableObject: {hitPoints: 150}})");
    for (const char* name : {"Crate", "Bare"}) {
        SCOPED_TRACE(name);
        BreakableObject& prop = Named<BreakableObject>(name);
        const AudioSource& sound = *prop.Get<AudioSource>();
        prop.ApplyDamage(100);
        EXPECT_FALSE(prop.broken);
        EXPECT_FALSE(sound.IsPlaying());

        prop.ApplyDamage(100);
        EXPECT_TRUE(prop.broken);
        EXPECT_TRUE(sound.IsPlaying());
        ASSERT_TRUE(Until([&] { return !sound.IsPlaying(); }, 5));
        prop.ApplyDamage(100);
        EXPECT_FALSE(sound.IsPlaying());
    }
    EXPECT_FALSE(Named<Renderer>("Crate").Enabled());
    EXPECT_FALSE(Named<Collider>("Crate").Enabled());
}

// The raft starts midway at z 5, with A at 8 lying beyond B at 2. It has to end at A and not turn
// towards B.
TEST_F(LevelObjects, APlatformWithItsMarkersReversedStaysAtTheFirst) {
    OpenObjects(R"(
Raft: {position: [0, 0, 5], MovingPlatform: {pointA: A, pointB: B, speed: 0.1}}
A: {position: [0, 0, 8]}
B: {position: [0, 0, 2]})");
    Seconds(2);
    EXPECT_NEAR(Named("Raft").transform().Position().z, 8, 0.2f);
}

TEST_F(LevelObjects, TriggersAnswerTheirOwnTagAndWakeALedge) {
    OpenField("", R"(
Ledge: {position: [9, 0, 0], BoxCollider: {enabled: false}}
Sign: {active: false}
Other sign: {active: false}
Gate:
  base: zones/trigger
  position: [0, 1, 2]
  EdgeClimbTriggerActivate: {triggerToActivate: Ledge}
  OnTriggerEnterMessage: {targetTag: Player, action: Object@Sign.SetActive true}
  OnTriggerEnterMessage#other: {targetTag: Enemy, action: Object@"Other sign".SetActive true})");
    // The walk takes the player through the gate at z 2. Both messages sit on that gate, so Other
    // sign stays hidden only because its message asks for another tag.
    HoldFor(Key::W, 1.5f);
    EXPECT_TRUE(Named<Collider>("Ledge").Enabled());
    EXPECT_TRUE(Named("Sign").Active());
    EXPECT_FALSE(Named("Other sign").Active());
}

TEST_F(LevelObjects, TheWeatherSetsSkyLightAndRain) {
    for (const std::string weather : {"Dia", "Noche", "Atardecer", "Lluvia"}) {
        OpenObjects("- {base: level/weather, EnvironmentManagerV2: {environmentTypeVariable: " + weather + "}}");
        const bool rain = weather == "Lluvia";
        EXPECT_EQ(Named("Moon").Active(), rain || weather == "Noche");
        EXPECT_NE(Named("Sun").Active(), Named("Moon").Active());
        EXPECT_EQ(Named("Rain").Active(), rain);
        EXPECT_EQ(Named("Fair clouds").Active(), !rain);
    }
    // The loop ends with Lluvia, so the scene still open here is the rainy one. Another order of
    // the names would break these two checks.
    const auto& manager = Named<EnvironmentManagerV2>("Weather");
    EXPECT_EQ(Environment::Current()->fogColor, ToColor(manager.lluviaFogColor));
    EXPECT_EQ(Environment::Current()->skyDome->pictureOffset, manager.lluviaSkybox);
}

TEST_F(LevelObjects, TimedEffectsFollowGameTime) {
    WriteContent("templates/puff.yaml", "tag: Puff");
    OpenObjects(R"(
Blast: {ExplosionDestroy: {secondsToDestroy: 0.5}}
Notice: {timedDeactivate: {time: 1}}
Flash: {MuzzleFX: {}}
Pulse: {scale: [-1, 1, 1], PingPongScaler: {bIs2DObject: true}}
Layered: {MeshRenderer: {materials: [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}, ZbufferFix: {}}
Show:
  _UIParticleSpawner:
    particleList: ["template:puff", "template:puff", "template:puff"]
    particleSpawnTime: [0, 0, 0.9]
    particleDestroyTime: [0.3, 5, 5]
    customPositions: [., ., .])");
    EXPECT_TRUE(Named<Renderer>("Layered").OwnMaterials().back()->depthWrite);
    // Two puffs are due at time 0, yet they appear one frame apart.
    EXPECT_EQ(FindAllByTag("Puff").size(), 1u);
    Frames(1);
    EXPECT_EQ(FindAllByTag("Puff").size(), 2u);

    Seconds(0.6f);
    EXPECT_FALSE(Named("Blast").Active());
    // The first puff ended at 0.3 and the third is not due until 0.9.
    EXPECT_EQ(FindAllByTag("Puff").size(), 1u);
    // Showing the notice again restarts its second: it now runs out at about 1.6 instead of 1. It
    // is therefore still active when time stops near 1, and gone 0.7 seconds after time resumes.
    Named("Notice").SetActive(false);
    Named("Notice").SetActive(true);
    ASSERT_TRUE(Until([] { return Time::Now() > 0.999f; }));
    // The pulse doubles x and y, keeps the mirrored sign of x, and leaves z alone for a 2D object.
    EXPECT_THAT(Named("Pulse").transform().LocalScale(), Near({-2, 2, 1}));
    EXPECT_EQ(FindAllByTag("Puff").size(), 2u);

    Time::SetScale(0);
    const Vec3 flash = Named("Flash").transform().LocalScale();
    Seconds(1);
    EXPECT_EQ(Named("Flash").transform().LocalScale(), flash);
    EXPECT_TRUE(Named("Notice").Active());
    Time::SetScale(1);
    Seconds(0.7f);
    EXPECT_NE(Named("Flash").transform().LocalScale(), flash);
    EXPECT_FALSE(Named("Notice").Active());
}

}  // namespace
}  // namespace quarry
