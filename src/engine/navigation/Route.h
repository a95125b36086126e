#pragma once

#include <DetourPathCorridor.h>

#include <vector>

#include "engine/navigation/WalkableMesh.h"

namespace quarry {

/// An agent's place on a mesh and its way across it, in the mesh's own space.
class Route {
public:
    Route();

    /// Starts afresh at the nearest spot within `reach`. Changes nothing, and returns false, when there is none.
    bool Enter(std::shared_ptr<WalkableMesh> mesh, Vec3 point, Vec3 reach, int areaMask);
    void Leave();
    const WalkableMesh* Mesh() const { return mesh_.get(); }

    Vec3 Position() const;
    /// Slides along the mesh, and keeps the path.
    void MoveTo(Vec3 point);

    /// To the reachable point nearest to `target`.
    bool Plan(Vec3 target);
    void Forget();
    /// What the path was planned for; none without a path.
    const std::optional<Vec3>& Target() const { return target_; }
    bool FallsShort() const { return corridor_.getLastPoly() != goalPolygon_; }

    Vec3 End() const;
    Vec3 NextCorner() const { return nextCorner_; }
    /// Seen from above.
    float Length() const { return length_; }

private:
    std::vector<dtPolyRef> FindPolygons(const Spot& goal) const;
    void Measure();

    std::shared_ptr<WalkableMesh> mesh_;
    dtQueryFilter filter_;
    dtPathCorridor corridor_;
    std::optional<Vec3> target_;
    dtPolyRef goalPolygon_ = 0;
    Vec3 nextCorner_;
    float length_ = 0;
};

}  // namespace quarry
