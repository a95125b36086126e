#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"

namespace quarry {

struct SolidHit : Approach {
    Solid* solid;

    RaycastHit ToRaycastHit() const;
};

/// Finds solids by place. Each is filed under a box a little larger than itself, so that a small move costs nothing.
class SolidTree {
public:
    using Filter = FunctionRef<bool(const Solid&)>;

    /// Files a solid at its pose. Returns whether its box is new, so that it may have new neighbours.
    bool File(Solid& solid, const btVector3& expectedMove);
    void Remove(Solid& solid);
    /// Rebuilds the tree if most of it is new: a level's blocks come in rows, which grows it lopsided.
    void Rebalance();
    std::size_t Size() const { return tree_.m_leaves; }

    static bool AreNeighbours(const Solid& a, const Solid& b) { return Intersect(a.leaf->volume, b.leaf->volume); }
    void ForEachNeighbour(const Solid& solid, FunctionRef<void(Solid&)> visit) const;
    /// Visits the solids that a sweep may meet. `visit` may shorten the sweep.
    void ForEachAlong(Sweep& sweep, FunctionRef<void(Solid&)> visit) const;

    std::optional<SolidHit> First(Sweep sweep, Filter wanted) const;
    /// Nearest first.
    std::vector<SolidHit> All(Sweep sweep, Filter wanted) const;
    /// Oldest first.
    std::vector<SolidHit> Overlaps(const Placed& shape, Filter wanted) const;

private:
    btDbvt tree_;
    int addedSinceRebuild_ = 0;
};

}  // namespace quarry
