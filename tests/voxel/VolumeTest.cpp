/*
 * Runs volumes inside real scenes, from single edits to meshes, colliders, explosions and
 * animation. The fixture writes a few models and a template, a test opens a scene from a line of
 * text, changes the volume, lets frames pass and looks at voxels, chunks or meshes. Edits only
 * queue chunks, and meshing may finish later, so tests that look at the result must first run
 * frames or force an update.
 */
#include <fmt/core.h>

#include "engine/content/Node.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Base64.h"
#include "support/SceneTest.h"
#include "voxel/BasicAnimator.h"
#include "voxel/Chunk.h"
#include "voxel/CollisionDetector.h"
#include "voxel/Deformers.h"
#include "voxel/Exploder.h"
#include "voxel/FrameStorage.h"
#include "voxel/MultiPartVolume.h"
#include "voxel/VoxelModel.h"
#include "voxel/VoxelParticleSystem.h"

namespace Kubrix {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Points = std::vector<KubrixPoint>;

// Its value of 100 and full alpha matter: the tests on edits change one part of it at a time.
constexpr Voxel kRedVoxel{VoxelState::Active, 100, {255, 0, 0, 255}};

// Gives the tests a cube of 10 x 10 x 10 voxels cut into two chunks along x, and tools to look at
// its meshes and debris. Most figures below, such as 1000 active voxels, rest on the content
// written here.
class VolumeTest : public SceneTest {
protected:
    VolumeTest() {
        // Box corners are inclusive, so 0 to 9 fills all 1000 voxels. In "four" only the frame at
        // index 1 has a voxel, which makes it easy to follow when frames are moved about.
        WriteContent("voxels/test.yaml", R"(
            empty: {size: [40, 32, 32]}
            cube: {size: [10, 10, 10], palette: {w: {color: white, value: 100}}, shapes: [[box, 0, 0, 0, 9, 9, 9, w]]}
            four: {size: [4, 2, 1], palette: {w: white}, frames: [[], [[box, 0, 0, 0, 0, 0, 0, w]], [], []]})");
        WriteContent("templates/cube.yaml",
                     "{tag: KubrixVolume, Volume: {model: test/cube, VoxelSize: 1, XChunkSize: 5}}");
    }

    // Puts the fields into the volume's own braces and the other objects after it. The doubled
    // braces are fmt's escapes for single ones. With no other objects a trailing comma remains,
    // which a YAML list allows.
    Volume& OpenVolume(std::string_view fields, std::string_view others = "") {
        OpenObjects(fmt::format("[{{name: V, base: cube, Volume: {{{}}}}}, {}]", fields, others));
        return Named<Volume>("V");
    }

    static std::vector<std::vector<Vec3>> Meshes(const Volume& volume) {
        std::vector<std::vector<Vec3>> meshes;
        for (const auto& filter : volume.object().GetAllInChildren<MeshFilter>()) {
            // A chunk without a mesh counts as an empty list, so the list keeps one entry for each
            // filter and two calls can be compared place by place.
            meshes.push_back(filter->mesh ? filter->mesh->Vertices() : std::vector<Vec3>());
        }
        return meshes;
    }

    // Waits until no chunk is busy or waiting to show a result, notes the meshes, then meshes
    // everything again and compares. A difference means that an edit was lost or an old result was
    // shown.
    void ExpectMeshesToCatchUp(Volume& volume) {
        const auto settled = [&] {
            return std::ranges::none_of(volume.object().GetAllInChildren<Chunk>(),
                                        [](const auto& chunk) { return chunk->IsBusy() || chunk->IsUpdated; });
        };
        // A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Until(settled, 1e5f));
        const auto shown = Meshes(volume);
        volume.UpdateAllChunks();
        EXPECT_TRUE(shown == Meshes(volume));
    }

    // Needs the voxel/particles object in the scene.
    std::span<Particle> Debris() { return Named<ParticleSystem>("Voxel Particles").Particles(); }
};

TEST_F(VolumeTest, EditsQueueTheChunksThatCanShowThem) {
    Volume& volume = OpenVolume("model: test/empty, XChunkSize: 16");
    const auto queuedBy = [&](KubrixPoint position, Voxel voxel) {
        // Empties the queue at once, so that what is found afterwards comes from this one edit.
        volume.UpdateChunks(true);
        volume.SetVoxelAtArrayPosition(position, voxel);
        return volume.GetCurrentFrame().ChunksToUpdate();
    };
    // The 40 x 32 x 32 grid has 3 x 2 x 2 chunks of 16. An edit at a chunk's border also queues
    // the neighbour that touches it: 31 is the last row of chunk 1 and so reaches chunk 2 along x,
    // but no third chunk exists along y and z. 16 is the first row of chunk 1 and reaches back to
    // chunk 0 on all three axes.
    EXPECT_EQ(queuedBy({0, 0, 0}, kRedVoxel), (Points{{0, 0, 0}}));
    EXPECT_EQ(queuedBy({31, 31, 31}, kRedVoxel), (Points{{1, 1, 1}, {2, 1, 1}}));
    EXPECT_EQ(queuedBy({16, 16, 16}, kRedVoxel), (Points{{1, 1, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}}));
    EXPECT_THAT(queuedBy({40, 0, 0}, kRedVoxel), IsEmpty());
    // Hiding a voxel that was already empty changes nothing to be seen. The same holds for the
    // next edit, which differs only in alpha, yet the new alpha must be stored.
    EXPECT_THAT(queuedBy({1, 1, 1}, {VoxelState::Hidden}), IsEmpty());
    EXPECT_THAT(queuedBy({0, 0, 0}, {VoxelState::Active, 100, {255, 0, 0, 9}}), IsEmpty());
    EXPECT_EQ(volume.GetVoxelAtArrayPosition({0, 0, 0})->Color.a, 9);
    EXPECT_THAT(Named("Chunk (2,1,0)").transform().Position(), Near({32, 16, 0}));
}

TEST_F(VolumeTest, WorldPositionsFollowPivotPoseAndScale) {
    Volume& volume = OpenVolume("Pivot: [5, 0, 5]");
    // The pivot is added to the position: -5.9 + 5 = -0.9, which truncation turns into 0. On the
    // other side 5.1 + 5 = 10.1 is past the last voxel, 9.
    EXPECT_TRUE(volume.IsSolidAt({-5.9f, 1, 0})) << "truncated to the first voxel";
    EXPECT_FALSE(volume.GetVoxelAtWorldPosition({5.1f, 1, 0}));

    volume.transform().SetPose({100, 0, 0}, Euler(0, 90, 0));
    volume.transform().SetLocalScale(Vec3(2));
    // The centre of the voxel is {9.5, 0.5, 5.5}, less the pivot {4.5, 0.5, 0.5}, doubled {9, 1,
    // 1}. The quarter turn about y makes it {1, 1, -9}, and the position adds 100. The next two
    // lines go the same way back.
    EXPECT_THAT(volume.GetVoxelWorldPosition({9, 0, 5}), Near({101, 1, -9}));
    EXPECT_THAT(volume.SetVoxelAtWorldPosition({101, 1, -9}, kRedVoxel), Near({9, 0, 5}));
    EXPECT_EQ(volume.GetVoxelAtWorldPosition({101, 1, -9}), kRedVoxel);
}

TEST_F(VolumeTest, ManagesItsFramesAndTurnsThemAll) {
    Volume& volume = OpenVolume("model: test/four, CurrentFrame: 1");
    // The frame at index 1 is the one shown, so the copy holds its single voxel. After the moves
    // and the deletion this copy is the last of four frames, at index 3, and the only one that is
    // active in the scene.
    volume.AddFrame(4);
    EXPECT_EQ(volume.ActiveVoxelCount(), 1) << "a copy of the frame that was shown";
    volume.MoveFrameRight();
    volume.MoveFrameLeft();
    EXPECT_EQ(FindFirst<Frame>()->object().Name(), "Frame 4");
    volume.NextFrame();
    volume.DeleteFrame();
    EXPECT_EQ(std::pair(volume.NumFrames(), volume.CurrentFrame), std::pair(4, 3));
    EXPECT_THAT(FindAll<Frame>(), ElementsAre(volume.Frames[3]));

    // With false only the shown frame scrolls: its voxel wraps from x = 0 to x = 3. The turn
    // applies to all frames and sends x to 3 - x along y, so the shown frame has its voxel at {0,
    // 0, 0}, while frame 1, not scrolled, has it at {0, 3, 0}. The hitbox must swap its sides as
    // well.
    volume.ScrollX(-1, false);
    volume.RotateZ();
    EXPECT_TRUE(volume.GetVoxelAtArrayPosition({0, 0, 0})->Active());
    EXPECT_TRUE(volume.Frames[1]->GetVoxelAtArrayPosition({0, 3, 0})->Active());
    EXPECT_THAT(volume.Hitbox->Size(), Near({2, 4, 1}));

    volume.PaletteColors[0] = {1, 0.5f, 0, 1};
    // Only the bottom layer is filled, which is 2 voxels in a grid now 2 wide and 1 deep. The
    // palette's 0.5 becomes 127 because 127.5 is cut and not rounded.
    volume.GenerateBasic(FillMode::BaseOnly);
    EXPECT_EQ(volume.ActiveVoxelCount(), 2);
    EXPECT_EQ(volume.GetVoxelAtArrayPosition({0, 1, 0}), (Voxel{VoxelState::Inactive, 128, {255, 127, 0, 255}}));
}

TEST_F(VolumeTest, ChunkRenderersTakeTheVolumesShadowSettings) {
    const Volume& shaded =
        OpenVolume("CastShadows: Off, ReceiveShadows: false, RuntimOnlyMesh: true", "{name: Plain, base: cube}");
    const auto settingsOf = [](const Volume& volume) {
        std::vector<std::pair<ShadowCastingMode, bool>> settings;
        for (const auto& renderer : volume.object().GetAllInChildren<MeshRenderer>()) {
            settings.emplace_back(renderer->shadowCastingMode, renderer->receiveShadows);
        }
        return settings;
    };
    // The size is checked along with `Each`, which would accept an empty list too.
    EXPECT_THAT(settingsOf(shaded),
                testing::AllOf(testing::SizeIs(2), testing::Each(std::pair(ShadowCastingMode::Off, false))));
    EXPECT_THAT(settingsOf(Named<Volume>("Plain")),
                testing::AllOf(testing::SizeIs(2), testing::Each(std::pair(ShadowCastingMode::On, true))));
}

/// Frame and chunk templates of their own scale, which a volume must not pass on.
TEST_F(VolumeTest, AScaledVolumeDrawsItsChunksWhereItFindsItsVoxelsWhateverItsTemplatesSay) {
    // The odd scales and rotations would show at once if they were multiplied in: the frame would
    // have a world scale of 6 instead of 2.
    WriteContent("templates/odd.yaml", R"(
        frame: {scale: 3, rotation: [0, 90, 0], Frame: {ChunkPrefab: "template:odd/chunk"}, children: {Chunks: {}}}
        chunk: {base: voxel/chunk, scale: 3, rotation: [30, 0, 0]})");
    OpenObjects(R"([{name: V, base: cube, scale: 2, Volume: {FramePrefab: "template:odd/frame"}}])");
    Volume& volume = Named<Volume>("V");
    // The first pass looks at the frame the volume began with, the second at the one that AddFrame
    // made at the end of the first.
    for (int frames = 1; frames <= 2; ++frames) {
        ASSERT_EQ(volume.NumFrames(), frames);
        const Transform& frame = volume.GetCurrentFrame().transform();
        const auto chunk = [&](const char* name) { return frame.Find(name)->Get<MeshRenderer>(); };
        EXPECT_THAT(frame.WorldScale(), Near(Vec3(2)));
        EXPECT_THAT(chunk("Chunks/Chunk (0,0,0)")->transform().WorldScale(), Near(Vec3(2)));
        // The first chunk is 5 x 10 x 10 voxels, at scale 2 thus 10 x 20 x 20, and the second
        // begins at x = 10. The centre of the last voxel is at 9.5 * 2 = 19.
        EXPECT_THAT(chunk("Chunks/Chunk (0,0,0)")->WorldBounds().max, Near({10, 20, 20}));
        EXPECT_THAT(chunk("Chunks/Chunk (1,0,0)")->WorldBounds().min, Near({10, 0, 0})) << "side by side";
        EXPECT_THAT(volume.GetVoxelWorldPosition({9, 9, 9}), Near(Vec3(19)));
        volume.AddFrame(1);
    }
    EXPECT_THAT(volume.Hitbox->transform().TransformPoint(volume.Hitbox->Size()), Near(Vec3(20)));
}

TEST_F(VolumeTest, StoredVoxelsChangeOnlyInATemplate) {
    VoxelGrid grid({3, 1, 1});
    grid[{0, 0, 0}] = kRedVoxel;
    // Writes a template whose width and bytes are given separately, so that they can contradict
    // each other.
    const auto store = [&](const std::string& name, int width, std::string_view bytes) {
        WriteContent("templates/" + name + ".yaml",
                     fmt::format("{{Volume: {{Frames: [F]}}, children: {{F: {{Frame: {{XSize: {}, YSize: 1, ZSize: 1, "
                                 "bserializedVoxels: \"{}\"}}}}}}}}",
                                 width, Base64::Encode(bytes)));
    };
    store("stored", 3, CompressVoxels(grid));
    store("garbage", 3, "garbage");
    store("negative", -3, CompressVoxels(grid));
    OpenObjects("[]");
    EXPECT_THROW(
        {
            try {
                LoadTemplate("negative");
            } catch (const ContentError& refusal) {
                EXPECT_THAT(refusal.what(), HasSubstr("templates/negative.yaml:1: expected a number from 0 to 4096"));
                throw;
            }
        },
        ContentError);

    // Scrolling the template moves its stored voxel from 0 to 1. Scrolling the spawned volume
    // moves only what is shown there, so a copy of it starts again from the stored voxel at 1, not
    // at 2.
    LoadTemplate("stored")->Get<Volume>()->ScrollX(1, true);
    const Handle<Object> edited = Spawn(LoadTemplate("stored"));
    edited->Get<Volume>()->ScrollX(1, true);
    EXPECT_EQ(Spawn(edited)->Get<Volume>()->GetVoxelAtArrayPosition({1, 0, 0}), kRedVoxel);
    // One for each of the two spawned volumes: the template itself must not have made any.
    EXPECT_EQ(FindAll<Chunk>().size(), 2u);

    // Damaged bytes do not stop the volume from being spawned: it has no voxels to return, and the
    // errors are logged.
    EXPECT_FALSE(Spawn(LoadTemplate("garbage"))->Get<Volume>()->GetVoxelAtArrayPosition({}));
    EXPECT_THAT(TakeErrors(), ElementsAre(_, HasSubstr("Couldn't deserialise something")));
}

TEST_F(VolumeTest, ModelsAreDrawnFromTextAndMistakesAreNamed) {
    const auto load = [&](std::string_view shapes) {
        Game();
        return Assets::Load<VoxelModel>(
            Node::Parse(fmt::format("{{size: [4, 2, 2], palette: {{r: red}}, mirror: x, parts: {{dot: [[box, 0, 0, 0, "
                                    "0, 0, 0, r]]}}, shapes: {}}}",
                                    shapes),
                        "model"));
    };
    // Lines go from the top layer down, and blank-separated groups follow z. The first line thus
    // sets {0, 1, 0}, the second {1, 0, 1}, and the dot {0, 0, 0}. Mirroring along x in a grid 4
    // wide adds x = 3, 2 and 3.
    const VoxelGrid grid = load(R"([{layers: "r. ..\n.. .r"}, [dot, 0, 0, 0]])")->frames[0];
    Points solid;
    ForEachPoint(grid.Size(), [&](KubrixPoint p) {
        if (grid[p].Active()) solid.push_back(p);
    });
    EXPECT_EQ(solid, (Points{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {3, 1, 0}}));

    // Among the mistakes are a letter the palette lacks and an offset of two thousand million,
    // which must be refused instead of overflowing.
    for (const char* wrong :
         {"[{layers: q}]", "[[egg, 0, 0, 0, 1, 1, 1, r]]", "[[tree, 0, 0, 0]]", "[[dot, 0, 0, 2000000000]]"}) {
        EXPECT_THROW(load(wrong), ContentError) << wrong;
    }
}

TEST_F(VolumeTest, NoEditIsLostToABusyChunkAndNoStaleResultIsShown) {
    Volume& volume = OpenVolume("");
    volume.SetVoxelStateAtArrayPosition({0, 0, 0}, VoxelState::Hidden);
    // Starts meshing the chunk without waiting for it. The second edit falls into the same chunk
    // while it is still busy, so the chunk has to stay queued, or the hole at {0, 9, 0} would
    // never be drawn.
    volume.UpdateChunks(false);
    volume.SetVoxelStateAtArrayPosition({0, 9, 0}, VoxelState::Hidden);
    volume.UpdateChunks(false);
    EXPECT_EQ(volume.GetCurrentFrame().ChunksToUpdate().size(), 1u);
    ExpectMeshesToCatchUp(volume);

    volume.Rebuild();
    volume.UpdateChunks(false);
    // The volume is emptied while meshes of the full cube are still being made, and the forced
    // update shows the empty result at once. Results that arrive in the three frames after that
    // are out of date and must be dropped.
    volume.Destruct(0, true);
    volume.UpdateChunks(true);
    Frames(3);
    EXPECT_THAT(Meshes(volume), ElementsAre(IsEmpty(), IsEmpty()));
}

TEST_F(VolumeTest, CollidersFollowExplosionsUnlessTheyHaveMeshesOfTheirOwn) {
    // Without a hit the default one counts, with a height of 0.
    const auto groundHeight = [] { return Physics::Raycast({2.5f, 20, 2.5f}, kDown).value_or(RaycastHit()).point.y; };
    for (bool separate : {false, true}) {
        Volume& volume =
            OpenVolume(fmt::format("CollisionMode: MeshColliderConcave, GenerateMeshColliderSeparately: {}", separate));
        // A radius of 2 around a point on the top face at y = 10 leaves the bottom of the hole at
        // 8. Where the collider has a mesh of its own it stays at 10 until all chunks are updated.
        volume.Explode({2.5f, 10, 2.5f}, 2);
        Frames(2);
        EXPECT_NEAR(groundHeight(), separate ? 10 : 8, 0.01);
        volume.UpdateAllChunks();
        EXPECT_NEAR(groundHeight(), 8, 0.01);
        volume.ChangeCollisionMode(CollisionMode::None);
        EXPECT_EQ(groundHeight(), 0);
    }
}

TEST_F(VolumeTest, CollidersTakeTheirShapeAndTriggerFromTheVolume) {
    OpenVolume("CollisionMode: MeshColliderConvex, CollisionTrigger: true, ChunkLayer: 9").Explode({2.5f, 10, 5}, 1.5f);
    Frames(2);
    // Only layer 9 is searched, so a hit also proves that the chunks took the volume's layer.
    const std::optional<RaycastHit> hit = Physics::Raycast({2.5f, 20, 5}, kDown, 20, LayerMask::Of({9}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 10, 0.05) << "a convex hull spans the hole";
    // The same ray finds nothing once triggers are ignored, so the collider took the trigger
    // setting too.
    EXPECT_FALSE(Physics::Raycast({2.5f, 20, 5}, kDown, 20, LayerMask::All(), Triggers::Ignore));
}

TEST_F(VolumeTest, ExplosionsSampleHalfVoxelsFilterAndTint) {
    Volume& volume = OpenVolume("Material: {_Tint: [1, 0.5, 0]}, Pivot: [1, 0, 0]");
    // With the pivot added the point is {2.25, 3.5, 4.5}, in voxel {2, 3, 4}. The reported
    // position is the sample itself, x = 1.25, and not the voxel's centre at 1.5. White times the
    // tint gives {255, 127, 0}.
    const Batch one = volume.Explode({1.25f, 3.5f, 4.5f}, 0);
    ASSERT_EQ(one.Voxels.size(), 1u);
    EXPECT_EQ(one.Voxels[0].ArrayPosition, (KubrixPoint{2, 3, 4}));
    EXPECT_THAT(one.Voxels[0].WorldPosition, Near({1.25f, 3.5f, 4.5f}));
    EXPECT_EQ(one.Voxels[0].Voxel.Color, (Color32{255, 127, 0, 255}));
    EXPECT_EQ(volume.Explode({-1.9f, 5.5f, 5.5f}, 0.1f).Voxels.size(), 0u) << "no sample lies within so small a sphere";
    // The centre is at -2.25 + 1 = -1.25 in the grid. The sample half a voxel on lies at -0.75 and
    // truncates to 0.
    EXPECT_EQ(volume.Explode({-2.25f, 5.5f, 5.5f}, 0.5f).Voxels.size(), 1u) << "one sample is truncated into the grid";

    for (int operation = 0; operation < 5; ++operation) {
        // Each round needs the full cube again, since the explosion before it may have emptied it.
        volume.Rebuild();
        const Batch batch = volume.Explode(kZero, 1000, 100, ExplodeValueFilterOperation{operation});
        // All voxels have the value 100 that is compared with, so operations 0 and 4, which leave
        // out equality, take none, and the three between them take all.
        EXPECT_EQ(batch.Voxels.size(), operation == 0 || operation == 4 ? 0u : 1000u) << operation;
    }
    // Samples are half a voxel apart, so a size of zero would give a step of zero. The call must
    // still return, with nothing taken.
    volume.VoxelSize = 0;
    EXPECT_THAT(volume.Explode(kZero, 5).Voxels, IsEmpty());
}

TEST_F(VolumeTest, ExplodersChooseTheirTargets) {
    // Both cubes stand in the same place and the bomb just above them, so the blast can reach
    // either, and only the target setting decides which one loses voxels.
    Volume& other = OpenVolume("", "{name: Own, base: cube, children: {Bomb: {position: [5, 11, 5], Exploder: {}}}}");
    Volume& own = Named<Volume>("Own");
    using enum Exploder::ExplodeTargets;
    for (auto target : {All, AllButSelf, SelfOnly}) {
        own.Rebuild();
        other.Rebuild();
        Named<Exploder>("Bomb").ExplodeTarget = target;
        Named<Exploder>("Bomb").Explode();
        EXPECT_EQ(own.ActiveVoxelCount() < 1000, target != AllButSelf);
        EXPECT_EQ(other.ActiveVoxelCount() < 1000, target != SelfOnly);
    }
}

TEST_F(VolumeTest, DebrisIsThinnedAndBouncesOffVoxels) {
    Volume& volume = OpenVolume("", R"({base: voxel/particles, ParticleSystem: {gravity: 0},
        VoxelParticleSystem: {MaxBatchParticles: 400, CollideNegativeY: true}}, {base: voxel/particles, name: Second})");
    // Only one particle system is kept; the second must be gone.
    EXPECT_FALSE(FindByName("Second"));
    volume.Destruct(1, false);
    // One voxel in two makes 500 pieces, so the limit of 400 thins the debris but is not a strict
    // cap. With false as the second argument the volume keeps its voxels.
    EXPECT_EQ(Debris().size(), 500u);
    EXPECT_EQ(volume.ActiveVoxelCount(), 1000);

    // Long enough for the earlier debris to die, so that the single piece below is the only one
    // left.
    Seconds(2);
    VoxelParticleSystem::Instance->SpawnSingle({5, 11, 5}, kRedVoxel, 0.5f, {1, -4, 0});
    Seconds(0.5f);
    ASSERT_EQ(Debris().size(), 1u);
    // The piece starts 1 above the top face and, at a speed of 4, reaches it within the half
    // second. It comes back up with half its speed and keeps its x. Gravity is 0, as it would
    // change these figures.
    EXPECT_THAT(Debris()[0].velocity, Near({1, 2, 0}));
}

TEST_F(VolumeTest, SpheresBuildAndDismantleStepByStep) {
    Volume& volume = OpenVolume("", R"({base: voxel/particles},
        {name: C, position: 0.5, Constructor: {KubrixVolume: V, StopRadius: 17}},
        {name: D, position: 0.5, Destructor: {KubrixVolume: V, StopRadius: 1, CreateParticles: true}})");
    Seconds(1);
    EXPECT_EQ(volume.ActiveVoxelCount(), 0);
    Named("C").SetActive(true);
    ASSERT_TRUE(Until([&] { return volume.ActiveVoxelCount() > 0; }));
    // A sphere around the centre of the corner voxel first reaches that voxel and its three
    // neighbours at distance 1.
    EXPECT_EQ(volume.ActiveVoxelCount(), 4);
    ASSERT_TRUE(Until([&] { return !Named("C").Active(); }));
    // The farthest centre is 9 voxels away on each axis, about 15.6 in all, so a stop radius of 17
    // fills the whole cube.
    EXPECT_EQ(volume.ActiveVoxelCount(), 1000);

    Named("D").SetActive(true);
    Seconds(0.5f);
    // Radius 1 covers the same four voxels, and each leaves one piece of debris.
    EXPECT_EQ(volume.ActiveVoxelCount(), 996);
    EXPECT_EQ(Debris().size(), 4u);
}

TEST_F(VolumeTest, ARandomDeformerStaysBelowTheTopOfItsBox) {
    OpenObjects(
        "[{name: V, base: cube, RandomDeformer: {ConstrainToBox: true, ConstrainBox: [[4, 4, 4], [2, 2, 2]], "
        "NumVoxels: 200}}]");
    Seconds(1.1f);
    // The corners are given in reverse and still span 2 to 4. The upper bound is left out, so just
    // 2 x 2 x 2 = 8 voxels can be hit, and 200 draws at a time are enough to hit them all.
    EXPECT_EQ(Named<Volume>("V").ActiveVoxelCount(), 992);
    EXPECT_EQ(Named<Volume>("V").GetVoxelAtArrayPosition({2, 2, 2})->State, VoxelState::Hidden);
}

TEST_F(VolumeTest, TheMostRandomChangesStillEndEachFrame) {
    // With an interval of zero the time that has passed cannot limit the number of changes, so
    // something else must end each frame. That this test returns at all is half of what it checks.
    OpenObjects("[{name: V, base: cube, RandomDeformer: {Interval: 0, NumVoxels: 2560}}]");
    Seconds(1.1f);
    EXPECT_EQ(Named<Volume>("V").ActiveVoxelCount(), 0);
}

// Detection points are moved by the detector's position but not turned with it: 0 becomes {1, 1,
// 1}, a hidden voxel, 1 becomes {2, 2, 2}, the first hit in V, and 2 would only hit V again. [20,
// 0, 0] becomes {21, 1, 1}, in Far. The detector's own volume and the tagged object without a
// volume must be passed over.
TEST_F(VolumeTest, ADetectorReportsTheFirstPointInEachOtherVolume) {
    OpenVolume("", R"({name: Far, base: cube, position: [20, 0, 0]}, {tag: KubrixVolume},
        {name: D, base: cube, position: 1, rotation: [0, 90, 0], CollisionDetector: {DetectionPoints: [0, 1, 2, [20, 0, 0]]}})")
        .SetVoxelStateAtArrayPosition({1, 1, 1}, VoxelState::Hidden);
    auto& detector = Named<CollisionDetector>("D");
    std::vector<Vec3> hits;
    detector.Collided.Listen(&detector, [&](Volume&, Voxel, Vec3 point) {
        hits.push_back(point);
        // Listeners are cleared from within a call to one of them, which the detector must
        // withstand. The frames that follow may then add no more hits.
        if (hits.size() == 2) detector.ClearEvents();
    });
    Frames(5);
    EXPECT_THAT(hits, ElementsAre(Near({2, 2, 2}), Near({21, 1, 1})));

    // The static lookup finds Far only under the tag KubrixObject, not under KubrixVolume.
    EXPECT_FALSE(CollisionDetector::DetectCollision({21, 1, 1}));
    Named("Far").SetTag("KubrixObject");
    EXPECT_TRUE(CollisionDetector::DetectCollision({21, 1, 1}));
}

/// A tagged volume without frames cannot answer a lookup, so it shows whether one was made.
TEST_F(VolumeTest, ADetectorThatNobodyHearsOrThatHasNoPointsLooksNothingUp) {
    OpenObjects(
        "[{tag: KubrixVolume, Volume: {}}, {name: D, CollisionDetector: {}}, "
        "{name: Pointless, CollisionDetector: {DetectionPoints: []}}]");
    Frames(3);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    auto& pointless = Named<CollisionDetector>("Pointless");
    // This detector is heard but has no points, so it still has no reason to look up volumes.
    pointless.Collided.Listen(&pointless, [](Volume&, Voxel, Vec3) {});
    Frames(3);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The counterpart: with a listener and its default points the lookup does happen and fails,
    // which shows that the silence before meant something.
    auto& detector = Named<CollisionDetector>("D");
    detector.Collided.Listen(&detector, [](Volume&, Voxel, Vec3) {});
    Frames(1);
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
}

TEST_F(VolumeTest, AnimatorsLoopBounceAndRestartForwards) {
    // Each digit is the frame shown after one more step, starting from 0. The bouncing one shows
    // frame 3 twice as it turns, but frame 0 once. The last does not loop: it stops at its end,
    // and the next Play begins forwards from the first frame.
    for (auto [fields, expected] : {std::pair{"Loop: true", "123012301"},
                                    {"PingPong: true", "123321012"},
                                    {"PingPong: true, Loop: false", "123012301"}}) {
        OpenObjects(fmt::format(
            "[{{name: V, Volume: {{model: test/four}}, BasicAnimator: {{Interval: 0, PlayOnAwake: false, {}}}}}]",
            fields));
        std::string shown;
        while (shown.size() < 9) {
            // Called before every step: it must not disturb an animation that is running, only
            // start one that has stopped.
            Named<BasicAnimator>("V").Play();
            Frames(1);
            shown += std::to_string(Named<Volume>("V").CurrentFrame);
        }
        EXPECT_EQ(shown, expected) << fields;
    }

    OpenObjects("[{name: B, BasicAnimator: {Loop: false}, children: {FRAME1: {}, Hat: {}, frame2: {}}}]");
    Seconds(1);
    EXPECT_FALSE(Named<BasicAnimator>("B").IsPlaying);
    // Children whose names say frame are found in capitals or small letters and shown one at a
    // time. Hat is none of them and must stay visible.
    EXPECT_TRUE(Named("FRAME1").Active() && Named("Hat").Active() && !Named("frame2").Active());
}

TEST_F(VolumeTest, PartsArePackedAroundTheirCommonCentre) {
    // B has voxels of 2 and so measures 20, the others 10. "D (1, 0,1)" has a blank inside its
    // numbers and is therefore not taken as a part.
    OpenObjects(R"y([{name: M, MultiPartVolume: {XSize: 2, YSize: 1, ZSize: 2}, children: {
        "A (0,0,0)": {base: cube}, "B (0,0,1)": {base: cube, Volume: {VoxelSize: 2}}, "C (1,0,0)": {base: cube},
        "D (1, 0,1)": {base: cube}, Unnumbered: {base: cube}}}])y");
    Named<MultiPartVolume>("M").SetPivotToCenter();
    // Along x the widest row is 20, along y the tallest part is 20, and along z A and B make 10 +
    // 20 = 30. Half of each is taken off, so the first part starts at {-10, -10, -15}. B follows A
    // at -15 + 10 = -5, and C follows A at -10 + 10 = 0.
    EXPECT_THAT(Named("A (0,0,0)").transform().Position(), Near({-10, -10, -15}));
    EXPECT_THAT(Named("B (0,0,1)").transform().Position(), Near({-10, -10, -5}));
    EXPECT_THAT(Named("C (1,0,0)").transform().Position(), Near({0, -10, -15}));
    EXPECT_FALSE(Named<MultiPartVolume>("M").Part({1, 0, 1}));
}

using VolumeThreadedTest = VolumeTest;

// Chunks of 5 x 3 x 4 cut the cube into 2 x 4 x 3 pieces, so that most edits touch several, some
// of them cut short by the edge.
TEST_F(VolumeThreadedTest, MeshesCatchUpAfterConstantExplosionsRebuildsAndDestruction) {
    // Turned off before the scene is opened, so that meshing runs alongside the frames and its
    // results may arrive at any time.
    options.lockstep = false;
    // Without shading, since an edit does not renew the shade in chunks that only touch its corner.
    WriteContent("templates/fine.yaml",
                 "{base: cube, Volume: {YChunkSize: 3, ZChunkSize: 4, SelfShadingIntensity: 0}}");
    OpenObjects("[]");
    std::vector<Handle<Volume>> volumes(4);
    RandomStream random(4);
    for (int frame = 0; frame < 400; ++frame) {
        for (Handle<Volume>& volume : volumes) {
            // A handle tests false once its volume has been destroyed, and a new one then takes
            // its place, perhaps while meshing for the old one is still under way.
            if (!volume) volume = Spawn(LoadTemplate("fine"))->Get<Volume>();
            // The centre lies within 6 of the middle of the cube, so blasts strike inside, at the
            // surface and partly outside.
            volume->Explode(Vec3(5) + random.InsideUnitSphere() * 6.f, 2);
            // About one update in ten is forced to finish at once, and the others leave work
            // running when the next edit comes.
            volume->UpdateChunks(random.Int(0, 10) == 0);
            switch (random.Int(0, 30)) {
                case 0: DestroyNow(volume->object()); break;
                case 1: volume->CreateChunks(); break;
                case 2: volume->UpdateAllChunks(); break;
                case 3: volume->Destruct(1, true); break;
                // Rebuilding gets three numbers so that the volumes fill up again; otherwise the
                // explosions would soon leave nothing to mesh.
                case 4:
                case 5:
                case 6: volume->Rebuild(); break;
            }
        }
        Frames(1);
    }
    // Looked up afresh, because the last frame may have destroyed a volume whose handle in the
    // list is now empty.
    for (const Handle<Volume>& volume : FindAll<Volume>()) ExpectMeshesToCatchUp(*volume);
}

}  // namespace
}  // namespace Kubrix
