// What needs no scene: grids, their stored form and the meshers.

#include <gmock/gmock.h>

#include <climits>

#include "engine/math/Random.h"
#include "support/Process.h"
#include "voxel/Batch.h"
#include "voxel/FrameStorage.h"
#include "voxel/PlainMesher.h"
#include "voxel/SampleVolumes.h"

namespace Kubrix {
namespace {

using namespace std::string_literals;

/// Few colours, so that faces merge; two of them differ only in alpha.
VoxelGrid RandomGrid(RandomStream& random, KubrixPoint size, float density = 0.5f) {
    const std::vector<Color32> colors{{200, 99, 1, 255}, {200, 99, 1, 255}, {200, 99, 1, 255}, {200, 99, 1, 7}, {}};
    VoxelGrid grid(size);
    for (Voxel& voxel : grid.All()) {
        // Both kinds of empty voxel occur, so code that treats only one of them as empty is
        // caught.
        const VoxelState empty = random.Int(0, 2) == 0 ? VoxelState::Inactive : VoxelState::Hidden;
        // A braced list is evaluated from left to right, which fixes the order of the draws. As
        // call arguments they could come in any order, and one seed could give different grids.
        voxel = {random.Real() < density ? VoxelState::Active : empty, std::uint8_t(random.Int(0, 256)),
                 random.Pick(colors)};
    }
    return grid;
}

// Treats the whole grid as one chunk at offset zero. The shade of 0.2 turns a full channel of 255
// into 204 at darkened corners.
MeshBuffers MeshWhole(const VoxelGrid& grid, MeshingMode mode) {
    MeshBuffers mesh;
    MeshGenerator::Generate(mesh, ChunkVoxels(grid, {}, grid.Size()), {.mode = mode, .selfShadeIntensity = 0.2f});
    return mesh;
}

/// FNV-1a over whole words.
struct Digest {
    std::uint32_t value = 2166136261;
    // The arithmetic is unsigned and wraps at 32 bits; a word of -1 goes in as 0xffffffff. Order
    // matters, so the same words in another sequence give another digest.
    void Add(int word) { value = (value ^ word) * 16777619; }
};

// Runs the gzip command with the input on its standard input: "-d" unpacks and "-c" packs to
// standard output. The stored form is thus checked against a second implementation instead of
// against itself.
std::string ThroughGzip(const std::string& option, std::string_view input) {
    Process gzip({"gzip", option}, input);
    EXPECT_EQ(gzip.Wait(), 0) << gzip.Errors();
    return gzip.Output();
}

TEST(VoxelGrid, CopiesWhatFitsAndTurnsAndScrolls) {
    RandomStream random(1);
    const VoxelGrid original = RandomGrid(random, {2, 3, 4});

    VoxelGrid target({4, 4, 4});
    // The box covers two voxels on each axis and lands at x = 3 in a target 4 wide, so only its
    // first column, source x = 0, fits. With the last argument true, inactive voxels are left out
    // and the target keeps its default there.
    Helper::CopyVoxelsInBox(original, target, {{1, 1, 1}, {0, 0, 0}}, {3, 0, 0}, true);
    ForEachPoint(target.Size(), [&](KubrixPoint p) {
        const KubrixPoint from = p - KubrixPoint{3, 0, 0};
        const bool copied = p.X == 3 && p.Y < 2 && p.Z < 2 && original[from].Active();
        EXPECT_EQ(target[p], copied ? original[from] : Voxel());
    });

    // Each case gives the new grid size and the place where the voxel from {1, 2, 0} must end up.
    // The turn about X, for example, sends y to z and z = 0 to y = 3, hence {1, 3, 2}. INT_MAX - 1
    // leaves 2 when divided by the depth of 4, so z goes from 0 to 2; adding a coordinate to it
    // before reducing could overflow.
    const struct {
        void (*change)(VoxelGrid&);
        KubrixPoint size, destination;
    } cases[] = {{Helper::RotateVoxelArrayX, {2, 4, 3}, {1, 3, 2}},
                 {Helper::RotateVoxelArrayY, {4, 3, 2}, {0, 2, 0}},
                 {Helper::RotateVoxelArrayZ, {3, 2, 4}, {2, 0, 0}},
                 {[](VoxelGrid& grid) { Helper::Scroll(grid, 2, -1); }, {2, 3, 4}, {1, 2, 3}},
                 {[](VoxelGrid& grid) { Helper::Scroll(grid, 2, INT_MAX - 1); }, {2, 3, 4}, {1, 2, 2}}};
    for (const auto& [change, size, destination] : cases) {
        VoxelGrid grid = original;
        change(grid);
        ASSERT_EQ(grid.Size(), size);
        EXPECT_EQ(grid[destination], (original[{1, 2, 0}]));
        // With the first change this makes four: four quarter turns, or scrolls of 4 and 8 places
        // over a depth of 4. Each of these is the identity.
        for (int again = 0; again < 3; ++again) change(grid);
        EXPECT_EQ(grid, original);
    }
}

// Room is a lower bound, so only `capacity() >=` is checked. Clear must empty the batch and keep
// its memory; of Dispose only the emptying is asked.
TEST(Batch, HasTheRoomAskedForAndEmptiesEitherWay) {
    Batch batch(nullptr);
    EXPECT_GE(batch.Voxels.capacity(), 10000u);
    EXPECT_GE(Batch(nullptr, 20000).Voxels.capacity(), 20000u);

    const Voxel voxel{VoxelState::Active, 7, {1, 2, 3, 4}};
    batch.Add(voxel, 1, -2, 3, {0.5f, 0, 0});
    batch.Add(voxel, {4, 5, 6}, kZero);
    ASSERT_EQ(batch.Voxels.size(), 2u);
    EXPECT_EQ(batch.Voxels[0].Voxel, voxel);
    EXPECT_EQ(batch.Voxels[0].ArrayPosition, (KubrixPoint{1, -2, 3}));
    EXPECT_EQ(batch.Voxels[0].WorldPosition, (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(batch.Voxels[1].ArrayPosition, (KubrixPoint{4, 5, 6}));

    batch.Clear();
    EXPECT_TRUE(batch.Voxels.empty());
    EXPECT_GE(batch.Voxels.capacity(), 10000u) << "kept for the next use";
    batch.Add(voxel, 0, 0, 0, kZero);
    batch.Dispose();
    EXPECT_TRUE(batch.Voxels.empty());
}

// The corners are sorted axis by axis and not swapped as a whole: x 5 and 2, y 0 and 3, z 7 and 1
// give {2, 0, 1} and {5, 3, 7}. The second box mixes the same values differently and must come out
// equal.
TEST(KubrixBox, TakesItsCornersInAnyOrder) {
    const KubrixBox box(5, 0, 7, 2, 3, 1);
    EXPECT_EQ(box.BottomLeftFront, (KubrixPoint{2, 0, 1}));
    EXPECT_EQ(box.TopRightBack, (KubrixPoint{5, 3, 7}));
    const KubrixBox same({2, 3, 1}, {5, 0, 7});
    EXPECT_EQ(std::pair(same.BottomLeftFront, same.TopRightBack), std::pair(box.BottomLeftFront, box.TopRightBack));
}

TEST(FrameStorage, IsPlainGzipWithZInnermost) {
    VoxelGrid grid({2, 1, 2});
    grid[{0, 0, 1}] = {VoxelState::Active, 128, {255, 0, 0, 255}};
    grid[{1, 0, 0}] = {VoxelState::Hidden, 1, {2, 3, 4, 5}};
    // Six bytes a voxel: state, value, then red, green, blue and alpha. Four voxels make 24 bytes,
    // with z running fastest, so {0, 0, 1} comes second and {1, 0, 0} third. The s suffix is
    // needed because a plain literal would end at its first zero byte.
    const std::string payload = "\0\0\0\0\0\0\x01\x80\xff\0\0\xff\2\1\2\3\4\5\0\0\0\0\0\0"s;

    EXPECT_EQ(ThroughGzip("-d", CompressVoxels(grid)), payload);
    EXPECT_EQ(DecompressVoxels(ThroughGzip("-c", payload), grid.Size()), grid);
    // 18 bytes hold three voxels, and the missing fourth is all zero in the grid anyway. The next
    // check appends 4 MiB beyond the expected length, which the reader must ignore.
    EXPECT_EQ(DecompressVoxels(ThroughGzip("-c", payload.substr(0, 18)), grid.Size()), grid) << "the rest is zero";
    EXPECT_EQ(DecompressVoxels(ThroughGzip("-c", payload + std::string(1 << 22, 'x')), grid.Size()), grid);
}

TEST(FrameStorage, RefusesDamagedStreamsAndImpossibleSizes) {
    RandomStream random(2);
    const VoxelGrid grid = RandomGrid(random, {3, 5, 7});
    const std::string stored = CompressVoxels(grid);
    ASSERT_EQ(DecompressVoxels(stored, grid.Size()), grid);

    // Every shorter prefix must be refused, the empty one included, even where the cut removes
    // only part of the trailer and all voxels could already be read.
    for (std::size_t length = 0; length < stored.size(); ++length) {
        EXPECT_ANY_THROW(DecompressVoxels(stored.substr(0, length), grid.Size())) << length;
    }
    std::string wrongChecksum = stored;
    // A gzip stream ends with four bytes of checksum and four of length, so the sixth byte from
    // the end lies in the checksum. The voxel data itself stays intact.
    wrongChecksum[stored.size() - 6] ^= 1;
    EXPECT_ANY_THROW(DecompressVoxels(wrongChecksum, grid.Size()));
    EXPECT_ANY_THROW(DecompressVoxels("not gzip at all", grid.Size()));
    // Each size defeats a simpler check: two negative sides multiply to a positive count, 5000 is
    // too long for one side, 65536 squared wraps to 0 in 32 bits, and a zero side makes the
    // product 0 whatever the others are.
    for (KubrixPoint size : {KubrixPoint{-1, -1, 4}, {5000, 1, 1}, {1 << 16, 1 << 16, 1}, {INT_MAX, INT_MAX, 0}}) {
        EXPECT_THROW(DecompressVoxels(stored, size), std::length_error);
    }
}

TEST(Meshers, MatchTheFiguresOfAnIndependentMesher) {
    // The digests cover vertices and indexes in the order they are produced. A change to the
    // sample volumes, to the order of quads or to the cut of a quad therefore changes them, even
    // if the surface looks the same.
    const struct {
        VoxelGrid (*make)();
        MeshingMode mode;
        std::size_t quads;
        std::uint32_t digest;
    } cases[] = {{Hills, MeshingMode::Greedy, 9635, 0x412222f8},
                 {Hills, MeshingMode::Culled, 20680, 0xd7cecc55},
                 {Ball, MeshingMode::Greedy, 2688, 0x4f4e58e1},
                 {Ball, MeshingMode::Culled, 3798, 0xe88f7453}};
    for (const auto& expected : cases) {
        const MeshBuffers mesh = MeshWhole(expected.make(), expected.mode);
        Digest digest;
        for (Vec3 vertex : mesh.vertices) {
            for (float coordinate : {vertex.x, vertex.y, vertex.z}) digest.Add(static_cast<int>(coordinate));
        }
        for (int index : mesh.indexes) digest.Add(index);
        EXPECT_EQ(mesh.vertices.size(), 4 * expected.quads);
        EXPECT_EQ(digest.value, expected.digest);
    }
    EXPECT_EQ(MeshWhole(Ball(), MeshingMode::Marching).indexes.size(), 3u * 30380);

    Digest table;
    for (std::string_view row : MeshGenerator::triTable) {
        // Short rows are filled up with -1 to 16 entries, so that the digest is taken over a table
        // of full width however the rows are stored.
        for (std::size_t i = 0; i < 16; ++i) table.Add(i < row.size() ? MeshGenerator::EdgeNamed(row[i]) : -1);
    }
    EXPECT_EQ(table.value, 0xccdc1205);
}

// The round number alone picks the long axis (round % 3) and the last two settings (round % 2 and
// round % 5), so any 30 rounds in a row cover all their combinations. The rest is random, but
// fixed by the seed.
TEST(Meshers, AgreeWithThePlainOnesOnRandomChunks) {
    RandomStream random(3);
    for (int round = 0; round < 90; ++round) {
        // One long axis takes the rows of bits across several words.
        KubrixPoint frameSize{random.Int(1, 7), random.Int(1, 7), random.Int(1, 7)};
        frameSize[round % 3] = random.Pick(std::vector{1, 5, 62, 63, 64, 65, 131});
        const VoxelGrid frame = RandomGrid(random, frameSize, random.Pick(std::vector{0.f, 0.1f, 0.5f, 0.95f, 1.f}));
        KubrixPoint offset, size;
        for (int axis = 0; axis < 3; ++axis) {
            offset[axis] = random.Int(0, std::min(frameSize[axis], 3));
            // The chunk may stop short of the frame's end, so that its faces must be hidden by
            // voxels outside it. At least one voxel is kept on each axis.
            size[axis] = std::max(frameSize[axis] - offset[axis] - random.Int(0, 2), 1);
        }

        // Shared by the three modes on purpose: Generate must clear what the mode before left
        // behind.
        MeshBuffers mesh;
        for (MeshingMode mode : {MeshingMode::Greedy, MeshingMode::Culled, MeshingMode::Marching}) {
            const MeshSettings settings{mode, 0.1f, round % 2 * 0.01f, round % 5 * 0.1f};
            MeshGenerator::Generate(mesh, ChunkVoxels(frame, offset, size), settings);
            ASSERT_TRUE(mesh == PlainMesher(frame, offset, size, settings).Generate())
                << "round " << round << ", mode " << int(mode);
        }
    }
}

TEST(Meshers, FaceOutwardsAndDarkenInnerCorners) {
    VoxelGrid grid({5, 5, 5});
    grid[{2, 2, 2}] = {VoxelState::Active, 0, {255, 0, 0, 255}};
    // A cube has 6 faces of 2 triangles. Marching samples it at 2x2x2 points, which gives 8 corner
    // cells of 1 triangle, 12 edge cells of 2 and 6 face cells of 2, in all 44.
    for (auto [mode, triangles] : {std::pair{MeshingMode::Greedy, 12u}, {MeshingMode::Marching, 44u}}) {
        const MeshBuffers mesh = MeshWhole(grid, mode);
        ASSERT_EQ(mesh.indexes.size(), 3 * triangles);
        for (std::size_t i = 0; i < mesh.indexes.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.vertices[mesh.indexes[i + corner]]; };
            // 2.25 lies inside both shapes: the quads span 2 to 3, the marched surface 1.5 to 3. A
            // normal that points away from it faces outwards.
            EXPECT_GE(Dot(Cross(at(1) - at(0), at(2) - at(0)), at(0) - 2.25f), 0);
        }
    }

    grid[{3, 3, 2}] = {VoxelState::Active, 0, {0, 0, 255, 255}};
    const std::vector<Color32> colors = MeshWhole(grid, MeshingMode::Culled).colors;
    const Color32 bright{255, 0, 0, 255}, dark{204, 0, 0, 255};
    // The top is the fifth face the culled mesher makes, so its colours are 16 to 19. The blue
    // voxel stands above its +x side, which darkens the corners with v = 1, numbers 1 and 3.
    EXPECT_THAT(std::vector(&colors[16], &colors[20]), testing::ElementsAre(bright, dark, bright, dark)) << "its top";
}

}  // namespace
}  // namespace Kubrix
