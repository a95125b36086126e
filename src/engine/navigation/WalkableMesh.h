#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>

#include "engine/navigation/NavMesh.h"

namespace quarry {

struct Terrain;

/// A point of a mesh, and the polygon that it lies on.
struct Spot {
    Vec3 point;
    dtPolyRef polygon = 0;
};

/// A baked navigation mesh, in the space where it was baked.
class WalkableMesh {
public:
    /// Safe on any thread. Null when there is nowhere to walk.
    static std::shared_ptr<WalkableMesh> Bake(const Terrain& terrain, const NavMeshSettings& settings);

    /// The nearest spot among the polygons that reach into a box around `point`.
    std::optional<Spot> Nearest(Vec3 point, Vec3 halfSize, const dtQueryFilter& filter = {}) const;

    dtNavMeshQuery& Query() { return query_; }

private:
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
};

}  // namespace quarry
