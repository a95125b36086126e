/*
 * Bakes terrain into a Detour mesh with Recast, and finds points on the result. Bake turns away
 * terrain that is empty or reaches too far, and then has a Baker voxelize the triangles, group the
 * open cells into regions and outline those as polygons. Export hands the polygons to Detour,
 * after which a query is set up over them. Baker's stages pass their results on through open_,
 * polygons_ and detail_, so their order is fixed.
 */
#include "engine/navigation/WalkableMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/navigation/Terrain.h"

namespace quarry {
namespace {

// With the lowest vertex at 0, the grid starts at -0.049, so cells end at 0.001, 0.051 and so on.
constexpr float kCellHeight = 0.05f;
/// A larger level gets coarser cells instead of a longer wait.
constexpr float kMostCellsAcross = 1024;
constexpr float kFinestCell = 0.05f;
/// From the origin. Recast checks no index, and beyond this its single-precision cells no longer line up.
constexpr float kFarthest = 20'000;
// A search that runs out of nodes settles for the best partial path it has found.
constexpr int kSearchNodes = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages, from triangles through voxels and regions to polygons.
class Baker {
public:
    // Keeps references to both arguments, so they have to outlive the baker.
    Baker(const Terrain& terrain, const NavMeshSettings& settings) : terrain_(terrain), settings_(settings) {
        for (Vec3 vertex : terrain.vertices) bounds_.Include(vertex);
        // Surfaces are rounded up to a cell, so put the cells' tops just above the round heights that blocks have.
        bounds_.min.y = std::floor(bounds_.min.y) - kCellHeight * 0.98f;
        bounds_.max.y += settings.agentHeight;
        const Vec3 size = bounds_.Size();
        // The largest of the three wins: a level 2048 units across gets cells of at least 2.
        cellSize_ = std::max({kFinestCell, settings.cellSize, std::max(size.x, size.z) / kMostCellsAcross});
        // An agent 2 units tall needs 40 free cells. Recast accepts no fewer than 3.
        headroom_ = std::max(3, FloorToInt(settings.agentHeight / kCellHeight));
        climb_ = RoundToInt(settings.stepHeight / kCellHeight);
    }

    bool Run() { return Voxelize() && FindRegions() && MakePolygons(); }
    bool IsEmpty() const { return polygons_->npolys == 0; }

    bool Export(dtNavMesh& mesh) {
        // Recast leaves the flags at 0, and a Detour filter passes over any polygon that shares no
        // flag with it.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        // Recast lifts the detail by a cell.
        for (int i = 0; i < detail_->nverts; ++i) detail_->verts[3 * i + 1] -= kCellHeight;

        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyAreas = polygons_->areas;
        params.polyFlags = polygons_->flags;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = detail_->meshes;
        params.detailVerts = detail_->verts;
        params.detailVertsCount = detail_->nverts;
        params.detailTris = detail_->tris;
        params.detailTriCount = detail_->ntris;
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.stepHeight;
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        params.cs = cellSize_;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        // On success the mesh owns the data and frees it; otherwise that is still to be done here.
        if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
        dtFree(data);
        return false;
    }

private:
    bool Voxelize() {
        const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
        int width = 0, depth = 0;
        rcCalcGridSize(&bounds_.min.x, &bounds_.max.x, cellSize_, &width, &depth);
        // Terrain without any extent on one side makes no grid.
        if (width < 1 || depth < 1) return false;
        if (!rcCreateHeightfield(&context_, *field, width, depth, &bounds_.min.x, &bounds_.max.x, cellSize_,
                                 kCellHeight))
            return false;

        const float* vertices = &terrain_.vertices.front().x;
        const int* indices = terrain_.indices.data();
        const int vertexCount = static_cast<int>(terrain_.vertices.size());
        const int triangleCount = static_cast<int>(terrain_.indices.size() / 3);
        // Starts out as all 0, which is not walkable, and only triangles that are flat enough get
        // marked. The steep ones are still rasterized, so they stand in the way.
        std::vector<unsigned char> areas(triangleCount);
        // Half a degree more lets in a ramp that is exactly at the limit.
        rcMarkWalkableTriangles(&context_, settings_.maxSlope + 0.5f, vertices, vertexCount, indices, triangleCount,
                                areas.data());
        if (!rcRasterizeTriangles(&context_, vertices, vertexCount, indices, areas.data(), triangleCount, *field,
                                  climb_))
            return false;

        // The first filter makes low obstacles within a step's height walkable, so it has to run
        // before the two that strike out ledges and places with too little headroom.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *field);
        rcFilterLedgeSpans(&context_, headroom_, climb_, *field);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *field);
        return rcBuildCompactHeightfield(&context_, headroom_, climb_, *field, *open_);
    }

    bool FindRegions() {
        constexpr int kSmallestIsland = 8, kSmallestRegion = 400;  // cells
        for (const Terrain::Block& block : terrain_.blocks) {
            // Stops half an agent below the top, so that the top itself stays walkable. For a box
            // from 0 to 3 and an agent 2 tall, 0 to 2 is struck out.
            const float bottom = block.base[0].y, ceiling = block.top - settings_.agentHeight / 2;
            // A block no taller than half an agent needs no marking, as the headroom filter has
            // already cleared the ground inside it.
            if (ceiling <= bottom) continue;
            rcMarkConvexPolyArea(&context_, &block.base[0].x, 4, bottom, ceiling, RC_NULL_AREA, *open_);
        }
        // Eroding after the blocks are marked keeps the agent's radius clear of them too. A radius
        // of 0.5 with cells of 0.2 rounds up to 3 cells. The regions are grown from the distance
        // field, so that comes first.
        return rcErodeWalkableArea(&context_, CeilToInt(settings_.agentRadius / cellSize_), *open_) &&
               rcBuildDistanceField(&context_, *open_) &&
               rcBuildRegions(&context_, *open_, 0, kSmallestIsland, kSmallestRegion);
    }

    bool MakePolygons() {
        constexpr float kOutlineError = 1.1f;  // cells
        constexpr float kLongestEdge = 12, kDetailSpacing = 1.5f, kDetailError = 0.1f;
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // The edge limit is converted from units to cells: 12 with cells of 0.5 makes 24.
        return rcBuildContours(&context_, *open_, kOutlineError, CeilToInt(kLongestEdge / cellSize_), *outlines) &&
               rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kDetailSpacing, kDetailError, *detail_);
    }

    const Terrain& terrain_;
    const NavMeshSettings& settings_;
    Bounds bounds_;
    float cellSize_;
    /// In cells.
    int headroom_, climb_;

    // Recast's own log and timers are off, so a failure shows only in the return values.
    rcContext context_{false};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<WalkableMesh> WalkableMesh::Bake(const Terrain& terrain, const NavMeshSettings& settings) {
    // Nothing to bake is no error. This also protects Baker, which takes the first vertex
    // unchecked.
    if (terrain.indices.empty()) return nullptr;
    // Written as a negation so that a distance that is not a number is refused as well.
    if (!(terrain.farthest < kFarthest)) {
        Log::Error("The navigation mesh could not be baked: the collider of \"{}\" reaches more than {} units out",
                   terrain.farthestObject, kFarthest);
        return nullptr;
    }

    Baker baker(terrain, settings);
    const bool baked = baker.Run();
    // A bake that worked but left no ground returns null quietly; only real failures reach the
    // message below.
    if (baked && baker.IsEmpty()) return nullptr;

    // The query keeps a pointer to the mesh beside it, so both are set up in their final place and
    // must not be moved apart.
    auto mesh = std::make_shared<WalkableMesh>();
    if (baked && baker.Export(mesh->mesh_) && dtStatusSucceed(mesh->query_.init(&mesh->mesh_, kSearchNodes)))
        return mesh;
    Log::Error("The navigation mesh could not be baked: try a larger cellSize, or fewer layers");
    return nullptr;
}

std::optional<Spot> WalkableMesh::Nearest(Vec3 point, Vec3 halfSize, const dtQueryFilter& filter) const {
    Spot spot;
    query_.findNearestPoly(&point.x, &halfSize.x, &filter, &spot.polygon, &spot.point.x);
    // The polygon starts at 0 and stays 0 when nothing is in the box or the query fails.
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

}  // namespace quarry
