/*
 * Keeps one entry for each pair of solids, has Bullet fill it with contact points, and turns
 * changes of touch into reports. Join lists a pair with both of its solids, and Drop takes it out
 * of every list again. For solid contacts the order matters: FindContacts refreshes the points,
 * HideSeams thins them out, and ReportContact reads what is left. TestTrigger and CrossTrigger
 * only note a trigger pair as live, and ReportTriggers reports the live ones later.
 */
#include "engine/physics/Pairs.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace quarry {
namespace {

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// Bullet lets a contact point replace any other close by, so the edge of a triangle could oust the face that a
/// body really stands on. This keeps the deeper of the two.
class DeepestResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    // Once a point with gap -0.01 is in, one with gap 0.002 within the breaking distance of it is
    // dropped, while one farther off still gets through. The first point always passes, as the
    // deepest gap starts at infinity.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
        if (gap > deepestGap_ && point.distance(deepestPoint_) < gContactBreakingThreshold) return;
        if (gap < deepestGap_) {
            deepestGap_ = gap;
            deepestPoint_ = point;
        }
        btManifoldResult::addContactPoint(normal, point, gap);
    }

private:
    double deepestGap_ = kInfinity;
    btVector3 deepestPoint_{0, 0, 0};
};

const PhysicsMaterial& MaterialOf(const Solid& solid) {
    static const PhysicsMaterial kDefault;
    return solid.collider.material ? *solid.collider.material : kDefault;
}

void ApplyMaterials(const Pair& pair) {
    const PhysicsMaterial &a = MaterialOf(pair.a), &b = MaterialOf(pair.b);
    // The geometric mean: 0.4 and 0.9 give 0.6, and a zero on either side makes the contact
    // slippery. A negative product would have no real root, hence the floor.
    const double friction = std::sqrt(std::max(0.f, a.friction * b.friction));
    for (int i = 0; i < pair.manifold->getNumContacts(); ++i) {
        btManifoldPoint& point = pair.manifold->getContactPoint(i);
        point.m_combinedFriction = friction;
        point.m_combinedRestitution = Clamp01(std::max(a.bounce, b.bounce));
    }
}

/// How far a convex solid reaches along a direction.
double Reach(const Solid& solid, const btVector3& direction) {
    // The cast holds for convex shapes only, so Hides settles concave obstacles before it calls
    // this. A vector times the basis is turned from the world into the solid's own axes.
    const auto& shape = static_cast<const btConvexShape&>(solid.shape->Bullet());
    return (solid.pose * shape.localGetSupportingVertex(direction * solid.pose.getBasis())).dot(direction);
}

}  // namespace

Pairs::Pairs() : configuration_(SmallPools()) {
    // Contacts begin at one fixed distance, whatever the size of the shapes.
    dispatcher_.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

Pairs::~Pairs() {
    // The algorithms live in the dispatcher's memory and a Pair does not free its own, so this
    // must happen while the dispatcher still exists.
    for (auto& [key, pair] : pairs_) Reset(pair);
}

Pair& Pairs::Join(Solid& one, Solid& other) {
    // Ordering by serial gives two solids one key: 7 with 3 becomes 3 with 7. An existing pair
    // keeps its state, and map entries never move, so the solids can hold pointers to them.
    if (one.collider.Serial() > other.collider.Serial()) return Join(other, one);
    const Pair fresh{one, other, one.trigger || other.trigger};
    const auto [entry, added] = pairs_.try_emplace(KeyOf(fresh), fresh);
    if (added) {
        one.pairs.push_back(&entry->second);
        other.pairs.push_back(&entry->second);
    }
    return entry->second;
}

void Pairs::Drop(Pair& pair) {
    Reset(pair);
    std::erase(pair.a.pairs, &pair);
    std::erase(pair.b.pairs, &pair);
    // The key is a copy, because the last erase destroys `pair` itself.
    const Key key = KeyOf(pair);
    liveTriggers_.erase(key);
    pairs_.erase(key);
}

void Pairs::Reset(Pair& pair) {
    if (!pair.algorithm) return;
    // Bullet builds algorithms in pooled memory, so destruction and release are separate steps.
    // `touching` survives, so a pair that is reset still gets its Stay or Exit.
    pair.algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(pair.algorithm);
    pair.algorithm = nullptr;
    pair.manifold = nullptr;
}

void Pairs::FindContacts(Pair& pair) {
    const btCollisionObjectWrapper a(nullptr, &pair.a.shape->Bullet(), &BulletOf(pair.a), pair.a.pose, -1, -1);
    const btCollisionObjectWrapper b(nullptr, &pair.b.shape->Bullet(), &BulletOf(pair.b), pair.b.pose, -1, -1);
    if (!pair.algorithm) pair.algorithm = dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    DeepestResult result(&a, &b);
    pair.algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    pair.manifold = result.getPersistentManifold();
    if (pair.HasContacts()) ApplyMaterials(pair);
}

Pairs::Touch Pairs::TouchAt(Pair& pair, int index, const Solid& mover) {
    const btManifoldPoint& point = pair.manifold->getContactPoint(index);
    // Bullet may hold the two bodies in either order, and its normal points from the second to the
    // first. Both branches yield a point on the other solid and a normal towards the mover.
    if (pair.manifold->getBody0() == &BulletOf(mover)) {
        return {&pair, index, point.getDistance(), point.getPositionWorldOnB(), point.m_normalWorldOnB};
    }
    return {&pair, index, point.getDistance(), point.getPositionWorldOnA(), -point.m_normalWorldOnB};
}

/// What lies flush with a surface that the mover already touches cannot be in its way.
bool Pairs::Hides(const Touch& face, const Touch& edge, const Solid& mover) {
    constexpr double kSameNormal = 0.99999, kFlush = 0.004, kNearSurface = 0.03, kDeep = -0.02;
    // A hidden face hides nothing, so two touches cannot remove each other. The test for equal
    // normals also keeps a touch from hiding itself.
    if (face.hidden || face.normal.dot(edge.normal) > kSameNormal || edge.gap < kDeep) return false;
    const double surface = face.point.dot(face.normal);
    const double height = edge.point.dot(face.normal) - surface;
    if (height > kFlush || height < -kNearSurface) return false;

    const Solid& obstacle = edge.pair->Other(mover);
    if (obstacle.shape->Bullet().isConcave()) return mover.shape->IsRound() && face.gap <= edge.gap;
    // Beside a floor with its top at 1, a box reaching 1.003 is flush and its edge is hidden; one
    // reaching 1.1 is a real step and stays.
    return face.pair != edge.pair && Reach(obstacle, face.normal) - surface <= kFlush;
}

void Pairs::HideSeams(const Solid& solid) {
    touches_.clear();
    for (Pair* pair : solid.pairs) {
        if (!pair->HasContacts() || pair->Other(solid).IsDynamic()) continue;
        // From the last to the first, because removing a point moves the last one into its place.
        for (int i = pair->manifold->getNumContacts() - 1; i >= 0; --i) touches_.push_back(TouchAt(*pair, i, solid));
    }
    for (Touch& edge : touches_) {
        edge.hidden = std::ranges::any_of(touches_, [&](const Touch& face) { return Hides(face, edge, solid); });
        if (edge.hidden) edge.pair->manifold->removeContactPoint(edge.index);
    }
}

/// Null when there is no news, or nobody to hear it.
ContactReport* Pairs::Report(Pair& pair, bool touching) {
    using enum ContactReport::Phase;
    // The state is stored even if nobody listens, so an audience that arrives later hears Stay and
    // not Enter.
    const bool touched = std::exchange(pair.touching, touching);
    if (!(touched || touching) || !(pair.a.HasAudience() || pair.b.HasAudience())) return nullptr;
    Rigidbody* otherBody = pair.b.body ? &pair.b.body->rigidbody : nullptr;
    reports_.push_back({!touching ? Exit
                        : touched ? Stay
                                  : Enter,
                        pair.trigger,
                        {pair.b.collider, otherBody, pair.a.collider}});
    return &reports_.back();
}

void Pairs::ReportContact(Pair& pair) {
    ContactReport* report = Report(pair, pair.HasContacts());
    if (!report || !pair.touching) return;
    Collision& collision = report->collision;
    collision.relativeVelocity = ToEngine(BulletOf(pair.b).getLinearVelocity() - BulletOf(pair.a).getLinearVelocity());
    for (int i = 0; i < pair.manifold->getNumContacts(); ++i) {
        const Touch touch = TouchAt(pair, i, pair.a);
        collision.contacts.push_back({ToEngine(touch.point), ToEngine(touch.normal)});
    }
}

void Pairs::TestTrigger(Pair& pair) {
    pair.overlapping = Overlap(pair.a.Where(), pair.b.Where()).has_value();
    // A pair that already touches is still in the live list, which keeps it until its Exit is
    // reported.
    if (pair.overlapping && !pair.touching) liveTriggers_.emplace(KeyOf(pair), &pair);
}

void Pairs::CrossTrigger(Pair& pair) {
    pair.crossed = true;
    liveTriggers_.emplace(KeyOf(pair), &pair);
}

void Pairs::ReportTriggers() {
    for (auto entry = liveTriggers_.begin(); entry != liveTriggers_.end();) {
        Pair& pair = *entry->second;
        // `crossed` counts once: a pair that was only passed through reports Enter now and Exit at
        // the next call.
        Report(pair, std::exchange(pair.crossed, false) || pair.overlapping);
        entry = pair.touching ? std::next(entry) : liveTriggers_.erase(entry);
    }
}

}  // namespace quarry
