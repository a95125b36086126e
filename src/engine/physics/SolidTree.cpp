/*
 * Keeps solids in a Bullet bounding box tree and answers queries in two stages: a walk skips
 * branches whose boxes cannot matter, then `FirstTouch` or `Overlap` tests the solids that the
 * filter wants. `File` hangs a leaf on the solid, and `ForEachNeighbour` needs that leaf. Lists of
 * hits are sorted, since the order of a walk depends on how the tree grew. A visitor must not file
 * or remove solids while a walk still holds nodes.
 */
#include "engine/physics/SolidTree.h"

#include "engine/physics/Body.h"

namespace quarry {
namespace {

/// A filed box reaches this far beyond its solid, and always beyond the distance at which contacts begin.
constexpr double kSlack = 0.1;
constexpr double kContactReach = 0.02;

btDbvtVolume BoxAround(const Placed& placed, double padding) {
    btVector3 min, max;
    placed.shape.getAabb(placed.pose, min, max);
    btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    box.Expand({padding, padding, padding});
    return box;
}

template <class Reaches>
void Walk(const btDbvtNode* node, const Reaches& reaches, FunctionRef<void(Solid&)> visit) {
    // An empty tree has a null root. The leaf test must come before a child is read, because in
    // Bullet a leaf's `data` shares its memory with `childs`.
    if (!node || !reaches(node->volume)) return;
    if (node->isleaf()) return visit(*static_cast<Solid*>(node->data));
    Walk(node->childs[0], reaches, visit);
    Walk(node->childs[1], reaches, visit);
}

void WalkBox(const btDbvtNode* root, const btDbvtVolume& box, FunctionRef<void(Solid&)> visit) {
    Walk(
        root, [&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
}

bool Older(const SolidHit& a, const SolidHit& b) {
    return a.solid->collider.Serial() < b.solid->collider.Serial();
}

bool Nearer(const SolidHit& a, const SolidHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : Older(a, b);
}

}  // namespace

RaycastHit SolidHit::ToRaycastHit() const {
    Rigidbody* rigidbody = solid->body ? &solid->body->rigidbody : nullptr;
    return {solid->collider, rigidbody, ToEngine(point), ToEngine(normal), static_cast<float>(distance)};
}

bool SolidTree::File(Solid& solid, const btVector3& expectedMove) {
    btDbvtVolume box = BoxAround(solid.Where(), kContactReach);
    // While the old box still contains the new one, `update` changes nothing and returns false.
    // Otherwise it grows the new box by `kSlack`, stretches it along `expectedMove` and files the
    // leaf again.
    if (solid.leaf) return tree_.update(solid.leaf, box, expectedMove, kSlack);
    solid.leaf = tree_.insert(box, &solid);
    ++addedSinceRebuild_;
    return true;
}

void SolidTree::Remove(Solid& solid) {
    if (!solid.leaf) return;
    tree_.remove(std::exchange(solid.leaf, nullptr));
    addedSinceRebuild_ = std::max(addedSinceRebuild_ - 1, 0);
}

void SolidTree::Rebalance() {
    constexpr int kFewest = 32, kBottomUpGroup = 4;
    // With 40 leaves it takes 32 additions, with 100 it takes 50.
    if (addedSinceRebuild_ < std::max(kFewest, tree_.m_leaves / 2)) return;
    tree_.optimizeTopDown(kBottomUpGroup);
    addedSinceRebuild_ = 0;
}

void SolidTree::ForEachNeighbour(const Solid& solid, FunctionRef<void(Solid&)> visit) const {
    // The solid's own box meets itself, so `visit` gets `solid` too.
    WalkBox(tree_.m_root, solid.leaf->volume, visit);
}

void SolidTree::ForEachAlong(Sweep& sweep, FunctionRef<void(Solid&)> visit) const {
    if (!tree_.m_root) return;
    const btDbvtVolume start = BoxAround(sweep.mover, std::max(sweep.clearance, 0.0));
    const btVector3 origin = start.Center(), half = start.Extents();

    const btDbvtVolume& world = tree_.m_root->volume;
    // Nothing in the tree lies further along than this, so an endless range becomes finite.
    sweep.range = std::min(sweep.range, origin.distance(world.Center()) + (world.Extents() + half).length());

    // Growing a box by the mover's half size turns the sweep into a ray from its middle: for a
    // half size of 0.5, a box from 2 to 3 counts as 1.5 to 3.5. The range is read afresh at each
    // node, so a visitor that shortens it prunes the rest of the walk.
    const auto reaches = [&](const btDbvtVolume& volume) {
        const Crossing crossing = CrossBox(origin, sweep.direction, volume.Mins() - half, volume.Maxs() + half);
        return std::max(crossing.enter, 0.0) <= std::min(crossing.leave, sweep.range);
    };
    Walk(tree_.m_root, reaches, visit);
}

std::optional<SolidHit> SolidTree::First(Sweep sweep, Filter wanted) const {
    std::optional<SolidHit> first;
    ForEachAlong(sweep, [&](Solid& solid) {
        const auto touch = wanted(solid) ? FirstTouch(sweep, solid.Where()) : std::nullopt;
        if (!touch || (first && Nearer(*first, {*touch, &solid}))) return;
        first = {*touch, &solid};
        // Boxes that begin at exactly this distance are still entered, and `Nearer` keeps the
        // older of two equal hits.
        sweep.range = touch->distance;
    });
    return first;
}

std::vector<SolidHit> SolidTree::All(Sweep sweep, Filter wanted) const {
    std::vector<SolidHit> hits;
    ForEachAlong(sweep, [&](Solid& solid) {
        if (!wanted(solid)) return;
        if (const auto touch = FirstTouch(sweep, solid.Where())) hits.push_back({*touch, &solid});
    });
    std::ranges::sort(hits, Nearer);
    return hits;
}

std::vector<SolidHit> SolidTree::Overlaps(const Placed& shape, Filter wanted) const {
    std::vector<SolidHit> hits;
    WalkBox(tree_.m_root, BoxAround(shape, 0), [&](Solid& solid) {
        if (!wanted(solid)) return;
        if (const auto overlap = Overlap(shape, solid.Where())) hits.push_back({*overlap, &solid});
    });
    std::ranges::sort(hits, Older);
    return hits;
}

}  // namespace quarry
