#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// An endless canyon, seen from above along +z. Its tiles scroll towards -x, and each column that leaves is
/// generated afresh at the far end.
class ShmupPlayfield : public Behaviour {
public:
    static constexpr int X_TILES = 20, Y_TILES = 8;
    /// Voxels along each edge of a tile, as the walls, the grass and the scrolling expect them. A tile is rebuilt at
    /// its own size all the same.
    static constexpr int kTileSize = 16;

    /// Frame 0 is the ground, and frames 1 to 4 are trees.
    Handle<Volume> Tileset;
    /// Makes each tile for which there is no child named "Playfield (x,y,0)" yet.
    Handle<Object> TilePrefab;

    /// Units a second.
    float scrollSpeed = 5;
    Color wallColor = ToColor(Color32{154, 114, 45, 255});
    /// In voxels; it wanders from one column of voxels to the next.
    int wallDepth = 16;

private:
    using Column = std::array<Handle<Volume>, Y_TILES>;

    void OnCreate() override;
    void OnPhysicsStep() override;

    Handle<Volume> FindOrAddTile(int x, int y);
    void GenerateNewColumn(const Column& column);
    void GenerateBasicTile(Volume& tile, int row) const;
    void RaiseWalls(const Column& column, int x) const;
    void VaryWallDepth();
    void RecycleFirstColumn();

    std::array<Column, X_TILES> tiles_;
    float scrolledAmount_ = 0;
};

}  // namespace Kubrix
