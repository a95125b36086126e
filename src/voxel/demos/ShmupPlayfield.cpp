/*
 * Keeps a ring of tile columns moving left, and turns each column that has scrolled out into the
 * next one on the right. A column is made in two passes: each tile gets ground, grass and perhaps
 * a tree, and then the walls are raised across all its tiles. `wallDepth` runs on from one column
 * to the next, so columns have to be generated from left to right for the walls to join up.
 */
#include "voxel/demos/ShmupPlayfield.h"

#include <fmt/core.h>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Gravity.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "voxel/VoxelParticleSystem.h"

namespace Kubrix {
namespace {

constexpr int kTileSize = ShmupPlayfield::kTileSize;
// The thickest wall has to stay within two tiles, or 32 voxels, because trees are kept out of just
// the two outer rows on each side.
constexpr int kThinnestWall = 8, kThickestWall = 31;
/// The helicopter's downwash takes the voxels of this value.
constexpr std::uint8_t kGrassValue = 1;
constexpr int kGrassLayer = 14;
constexpr int kTreeKinds = 4;

float WidthOf(const Volume& tile) {
    return kTileSize * tile.VoxelSize;
}

VoxelGrid& VoxelsOf(const Volume& volume, int frame = 0) {
    return volume.Frames.at(frame)->Voxels();
}

/// Grass and walls are laid out for tiles of `kTileSize`; on a tile of another size, what falls outside it is left out.
void ScatterGrass(VoxelGrid& voxels) {
    for (int left = Random().Int(0, 30); left > 0; --left) {
        const KubrixPoint position{Random().Int(0, kTileSize), Random().Int(0, kTileSize), kGrassLayer};
        const Color green{Random().Real(0, 0.2f), Random().Real(0.5f, 0.8f), Random().Real(0, 0.2f), 1};
        if (voxels.Contains(position)) voxels[position] = {VoxelState::Active, kGrassValue, TruncateToColor32(green)};
    }
}

}  // namespace

REFLECT(ShmupPlayfield, CONFIGURED(Tileset, TilePrefab), STATE(scrollSpeed, wallColor, wallDepth));

void ShmupPlayfield::OnCreate() {
    for (int x = 0; x < X_TILES; ++x) {
        // The whole column has to exist before it is generated, since the walls reach across its
        // tiles.
        for (int y = 0; y < Y_TILES; ++y) tiles_[x][y] = FindOrAddTile(x, y);
        GenerateNewColumn(tiles_[x]);
        for (const Handle<Volume>& tile : tiles_[x]) tile->UpdateChunks(true);
    }
    // Pulls towards +z, away from the viewer, for everything in the physics world and not just for
    // the tiles.
    Physics::SetGravity({0, 0, 10});
}

Handle<Volume> ShmupPlayfield::FindOrAddTile(int x, int y) {
    const std::string name = fmt::format("Playfield ({},{},0)", x, y);
    if (const Handle<Transform> child = transform().Find(name)) return child->Get<Volume>();

    const Handle<Volume> tile = Spawn(TilePrefab, transform())->Get<Volume>();
    tile->object().SetName(name);
    // Tiles found by name keep the place they have. With voxels of 0.1 a tile is 1.6 wide, so a
    // new tile (2,1) goes to (3.2, 1.6, 0).
    tile->transform().SetLocalPosition(Vec3(x, y, 0) * WidthOf(*tile));
    return tile;
}

void ShmupPlayfield::GenerateNewColumn(const Column& column) {
    // Comes before the walls, because it replaces all the voxels of a tile and would wipe them
    // out.
    for (int row = 0; row < Y_TILES; ++row) GenerateBasicTile(*column[row], row);
    for (int x = 0; x < kTileSize; ++x) {
        RaiseWalls(column, x);
        VaryWallDepth();
    }
    for (const Handle<Volume>& tile : column) tile->UpdateAllChunksNextFrame();
}

void ShmupPlayfield::GenerateBasicTile(Volume& tile, int row) const {
    VoxelGrid voxels(tile.Size());
    Helper::CopyVoxelsInBox(VoxelsOf(*Tileset), voxels, true);
    ScatterGrass(voxels);

    // One draw settles both whether there is a tree and which: 0 to 3 pick frames 1 to 4, and
    // higher numbers mean none.
    const int tree = Random().Int(0, 25);
    const bool clearOfWalls = row >= 2 && row < Y_TILES - 2;
    if (tree < kTreeKinds && clearOfWalls) Helper::CopyVoxelsInBox(VoxelsOf(*Tileset, tree + 1), voxels, true);
    tile.Frames.at(0)->SetVoxels(std::move(voxels));
}

void ShmupPlayfield::RaiseWalls(const Column& column, int x) const {
    // Its value differs from `kGrassValue`, so the downwash leaves the walls standing.
    const Voxel wall{VoxelState::Active, 0, ToColor32(wallColor)};
    for (int fromEdge = 0; fromEdge < wallDepth; ++fromEdge) {
        // Handles both walls at once: a `fromEdge` of 20 gives y 20 and 107, which are voxel 4 of
        // tile 1 and voxel 11 of tile 6.
        for (int y : {fromEdge, Y_TILES * kTileSize - 1 - fromEdge}) {
            VoxelGrid& voxels = VoxelsOf(*column.at(y / kTileSize));
            for (int z = 0; z < kTileSize; ++z) {
                if (const KubrixPoint p{x, y % kTileSize, z}; voxels.Contains(p)) voxels[p] = wall;
            }
        }
    }
}

void ShmupPlayfield::VaryWallDepth() {
    const int draw = Random().Int(0, 5);
    if (draw == 4 && wallDepth < kThickestWall) ++wallDepth;
    if (draw == 0 && wallDepth > kThinnestWall) --wallDepth;
}

void ShmupPlayfield::OnPhysicsStep() {
    const float distance = Time::Delta() * scrollSpeed;
    for (const Column& column : tiles_) {
        for (const Handle<Volume>& tile : column) tile->transform().Translate(kLeft * distance);
    }

    // Dropping the remainder would let the whole canyon creep out of the picture.
    scrolledAmount_ += distance;
    if (const float width = WidthOf(*tiles_[0][0]); scrolledAmount_ >= width) {
        scrolledAmount_ -= width;
        RecycleFirstColumn();
    }

    if (!VoxelParticleSystem::Instance) return;
    // Debris is not part of the tiles, so it is shifted by the same distance to stay with the
    // ground.
    for (Particle& debris : VoxelParticleSystem::Instance->System->Particles()) debris.position.x -= distance;
}

void ShmupPlayfield::RecycleFirstColumn() {
    for (const Handle<Volume>& tile : tiles_.front()) tile->transform().Translate(kRight * (X_TILES * WidthOf(*tile)));
    // Keeps `tiles_` in order from left to right, so that the front is the next column to leave.
    std::rotate(tiles_.begin(), tiles_.begin() + 1, tiles_.end());
    GenerateNewColumn(tiles_.back());
}

}  // namespace Kubrix
