// The demos' limits, which the scripts in tests/play cannot reach.

#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "support/InputTest.h"
#include "voxel/demos/DerbyCar.h"
#include "voxel/demos/Invaders.h"
#include "voxel/demos/Shmup.h"
#include "voxel/demos/ShmupPlayfield.h"

namespace Kubrix {
namespace {

using DemoTest = InputTest;

// Both managers are asked for 60 launches, more than either pool holds, and the surplus must
// vanish quietly: 50 bullets and 20 planes remain. The camera stands in as the bullets' owner, so
// what they hit must not count as the helicopter's work.
TEST_F(DemoTest, PoolsDropWhatTheyCannotLaunchAndWallsKeepTheirLimits) {
    Open("demos/Shmup");
    for (int i = 0; i < 60; ++i) {
        ShmupEnemyManager::Instance->Spawn({5, 0, -4}, kZero);
        ShmupBulletManager::Instance->Spawn(Named("Camera"), {5, 0, -3.8f}, kZero, 1);
    }
    Frames(3);
    EXPECT_EQ(FindAll<ShmupBullet>().size(), 50u);
    EXPECT_EQ(FindAll<ShmupPlane>().size(), 20u) << "only the helicopter's bullets count";
    Seconds(1);
    EXPECT_TRUE(FindAll<ShmupBullet>().empty());

    auto& playfield = Named<ShmupPlayfield>("Playfield");
    playfield.scrollSpeed = 80;
    // Every frame begins with the depth at one of its two limits, 8 or 31, so a random step that
    // went past a limit would show in the check straight after it.
    for (int frame = 0; frame < 40; ++frame) {
        playfield.wallDepth = frame % 2 == 0 ? 8 : 31;
        Frames(1);
        EXPECT_THAT(playfield.wallDepth, testing::AllOf(testing::Ge(8), testing::Le(31)));
    }
}

// The tile template is 24 voxels deep, and the test demands that depth 16 to 23 stays empty after
// a rebuild while the tile keeps its size. A rebuild that took over another size, or wrote past
// its own pattern, would fail here.
TEST_F(DemoTest, ARebuiltTileKeepsItsOwnSize) {
    WriteContent("templates/deep_tile.yaml", "{tag: KubrixVolume, Volume: {model: {size: [8, 16, 24]}}}");
    OpenObjects(R"([{name: Tileset, Volume: {model: shmup/tiles}},
        {name: Playfield, ShmupPlayfield: {Tileset: Tileset, TilePrefab: "template:deep_tile"}}])");
    Named<ShmupPlayfield>("Playfield").scrollSpeed = 80;
    Seconds(0.5f);  // long enough for a few columns to be made anew
    const std::vector<Handle<Volume>> tiles = Named("Playfield").GetAllInChildren<Volume>();
    ASSERT_EQ(tiles.size(), 160u);
    for (const Handle<Volume>& tile : tiles) {
        const VoxelGrid& voxels = tile->GetCurrentFrame().Voxels();
        ASSERT_EQ(voxels.Size(), (KubrixPoint{8, 16, 24}));
        ForEachPoint({0, 0, 16}, {7, 15, 23}, [&](KubrixPoint p) { ASSERT_FALSE(voxels[p].Active()) << p.Z; });
    }
    const VoxelGrid& floor = Named<Volume>("Playfield (0,0,0)").GetCurrentFrame().Voxels();
    ForEachPoint({0, 0, 0}, {7, 0, 15}, [&](KubrixPoint p) { ASSERT_EQ(floor[p].Value, 0) << "a wall"; });
}

TEST_F(DemoTest, TheHelicoptersDownwashTakesOnlyGrass) {
    Open("demos/Shmup");
    // A delay of 100 seconds keeps the enemies out of the single second played, so they cannot be
    // what hides voxels.
    Named<ShmupEnemyManager>("Enemies").StartDelay = 100;
    Seconds(1);
    std::vector<int> valuesTaken;
    for (const Handle<Volume>& tile : Named("Playfield").GetAllInChildren<Volume>()) {
        for (const Voxel& voxel : tile->GetCurrentFrame().Voxels().All()) {
            if (voxel.State == VoxelState::Hidden) valuesTaken.push_back(voxel.Value);
        }
    }
    // Checked first because `Each` also accepts an empty list, which would let the next line pass
    // without any downwash at all.
    EXPECT_FALSE(valuesTaken.empty());
    EXPECT_THAT(valuesTaken, testing::Each(1));
}

TEST_F(DemoTest, InvadersAreTintedByRowAndSpareEachOther) {
    Open("demos/Invaders");
    const std::vector<Handle<InvadersInvader>> invaders = FindAll<InvadersInvader>();
    EXPECT_EQ(invaders.front()->Get<Volume>()->Tint(), kRed);
    EXPECT_EQ(invaders.back()->Get<Volume>()->Tint(), (Color{0, 1, 1, 1}));

    // Puts a bullet right on the first invader, so that only the owner decides the outcome. The
    // invader must still exist when this is called, since its position is read through the handle.
    const auto shootFirstInvader = [&](Object& owner) {
        InvadersBulletManager::Instance->Spawn(owner, invaders.front()->transform().Position(), kZero, 1);
        Frames(3);
    };
    // The shot from a fellow invader has to come first: the player's shot destroys the target,
    // after which its handle tests false.
    shootFirstInvader(invaders.back()->object());
    ASSERT_TRUE(invaders.front());
    shootFirstInvader(Named("Player Ship"));
    EXPECT_FALSE(invaders.front());
}

TEST_F(DemoTest, AChaserBacksOffOnceItHasBeenStillForMoreThanThreeSeconds) {
    OpenObjects("[{name: Stuck, base: demos/derby/car, Rigidbody: {isKinematic: true}}]");
    auto& car = Named<DerbyCar>("Stuck");
    car.stuckTime = 0;
    constexpr double kEighth = 0.125;  // adds up to 3 exactly
    for (int frame = 0; frame < 24; ++frame) Game().Frame(kEighth);
    EXPECT_EQ(car.stuckTime, 3);
    EXPECT_EQ(car.reverseTime, 0) << "not yet more than three seconds";
    EXPECT_FALSE(car.targetCar) << "it never hunts itself";
    Game().Frame(kEighth);
    EXPECT_EQ(car.stuckTime, 0);
    EXPECT_EQ(car.reverseTime, 5 - kEighth);
}

// Colliders stand along the z axis at 5, 20 and 30. Nothing may sound in the first half second,
// and a second later the count must be exactly one, although both Logo, whose collider sits on a
// child, and Island1 lie on the path.
TEST_F(DemoTest, AWreckingBallSoundsOnceAndOnlyForItsTargets) {
    OpenObjects(R"([{base: demos/scenery/ball}, {position: [0, 0, 5], BoxCollider: {}},
        {name: Logo, position: [0, 0, 20], children: [{BoxCollider: {}}]}, {name: Island1, position: [0, 0, 30], BoxCollider: {}}])");
    Seconds(0.5f);
    EXPECT_EQ(quarry::Run::Get<Mixer>().TimesStarted("explosion"), 0);
    Seconds(1);
    EXPECT_EQ(quarry::Run::Get<Mixer>().TimesStarted("explosion"), 1);
}

TEST_F(DemoTest, TheWalkersCameraNeverZoomsToNothing) {
    Open("demos/Walker");
    const auto sizeAfter = [&](float notch, int times) {
        for (int i = 0; i < times; ++i) {
            InputFeed::Wheel(notch);
            Frames(1);
        }
        return Camera::Main()->orthographicSize;
    };
    // Twenty notches are more than enough to reach the limit of 0.5. Two notches back must then
    // give 1.5, which shows that the surplus notches were dropped and not saved up.
    EXPECT_EQ(sizeAfter(1, 20), 0.5f);
    EXPECT_EQ(sizeAfter(-1, 2), 1.5f);
}

}  // namespace
}  // namespace Kubrix
