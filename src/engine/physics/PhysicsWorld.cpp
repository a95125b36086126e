/*
 * Keeps the simulation's solids and bodies in line with the scene's components. Changes are only
 * noted on lists of handles, and the private `Sync` settles them together: bodies first, so that
 * solids are placed from current poses, then solids, then the weighing that both have asked for.
 * For a solid that means finding its owner, its shape and its offset, in that order, before it is
 * filed in the tree. Flags on solids and bodies hold down repeated entries in the lists. Whatever
 * alters a contact also wakes the bodies on its other side.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/physics/CharacterController.h"

namespace quarry {
namespace {

/// Transforms are single precision: a collider that seems to shift or grow by less than this has not.
constexpr double kNoise = 2e-4;

// Each basis row is compared as a vector, so a turn of 0.001 radians counts as a change, while one
// of 0.0001 passes for noise.
bool Differ(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row) {
        if (a.getBasis()[row].distance(b.getBasis()[row]) > kNoise) return true;
    }
    return a.getOrigin().distance(b.getOrigin()) > kNoise;
}

btTransform PoseOf(const Component& component) {
    return ToBullet(component.transform().Position(), component.transform().Rotation());
}

/// Finite local poses can still overflow on the way to the world, and one box that is no number corrupts the tree.
bool HasPlace(const Solid& solid) {
    return IsFinite(solid.collider.transform().Position());
}

// Where the form's center lies as seen from the body, or from the world if there is none. With a
// body at x = 10, its child collider at x = 12 and a center of 0.5, all unrotated, the offset is
// 2.5. It needs a shape. On a shared object the two poses would cancel out, so the center alone
// gives the same without rounding.
btTransform OffsetOf(const Solid& solid) {
    const btTransform centered(btQuaternion::getIdentity(), ToBullet(solid.shape->Source().center));
    if (!solid.body) return PoseOf(solid.collider) * centered;
    if (&solid.body->rigidbody.object() == &solid.collider.object()) return centered;
    return PoseOf(solid.body->rigidbody).inverseTimes(PoseOf(solid.collider)) * centered;
}

// The search starts at the collider's own object and passes over disabled bodies, so a collider
// below one falls to the next enabled body further up. Null means that it stands in the world by
// itself.
Body* BodyAbove(const Collider& collider) {
    for (Handle<Transform> level = collider.transform(); level; level = level->Parent()) {
        const Handle<Rigidbody> rigidbody = level->Get<Rigidbody>();
        if (rigidbody && Body::Of(*rigidbody).enabled) return &Body::Of(*rigidbody);
    }
    return nullptr;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    partners_.fill(LayerMask::All());
    const Node& settings = Content::Project()["physics"];
    if (settings) settings.AllowOnly({"ignore"});
    for (const auto& [layer, others] : settings["ignore"].Entries()) {
        for (const Node& other : others.Items()) {
            const int a = Content::LayerOf(layer), b = Content::LayerOf(other);
            // Both directions are cleared, which lets `CanMeet` look at one side's row only. A
            // layer listed under itself stops meeting itself.
            partners_[a] = partners_[a] & ~LayerMask::Of({b});
            partners_[b] = partners_[b] & ~LayerMask::Of({a});
        }
    }
}

PhysicsWorld& PhysicsWorld::Synced() {
    PhysicsWorld& world = Current();
    world.Sync();
    return world;
}

// The test for a missing body comes first because two solids without one have equal null pointers,
// yet do not belong together.
bool PhysicsWorld::CanMeet(const Solid& a, const Solid& b) const {
    return &a != &b && (!a.body || a.body != b.body) && partners_[a.layer].Has(b.layer);
}

// A pair with a trigger needs a body or a character on either side, and other pairs need a dynamic
// side. A trigger without a body thus pairs with a kinematic body, but a floor without one does
// not.
bool PhysicsWorld::ShouldPair(const Solid& a, const Solid& b) const {
    const bool matters =
        a.trigger || b.trigger ? a.body || b.body || a.character || b.character : a.IsDynamic() || b.IsDynamic();
    return matters && CanMeet(a, b);
}

void PhysicsWorld::Add(Solid& solid) {
    solid.enabled = true;
    solid.character = dynamic_cast<const CharacterController*>(&solid.collider) != nullptr;
    Note(solid, Solid::kRegrouped | (solid.shape ? 0 : Solid::kReshaped));
}

void PhysicsWorld::Remove(Solid& solid) {
    Withdraw(solid);
    Attach(solid, nullptr);
    // A shape that was due for rebuilding must go now: the pending change is forgotten below, and
    // `Add` asks for a new shape only where there is none.
    if (solid.changes & Solid::kReshaped) solid.shape.reset();
    solid.changes = 0;
    solid.enabled = solid.awaitsPairing = solid.awaitsTriggers = false;
}

// While the world writes a body's transform, the resulting notes are dropped, or its own result
// would return as a change from outside. Changes that are not zero mean the solid is already
// listed.
void PhysicsWorld::Note(Solid& solid, int changes) {
    if (showing_ && solid.body == showing_) return;
    if (!solid.changes) changedSolids_.emplace_back(solid.collider);
    solid.changes |= changes;
}

void PhysicsWorld::Add(Body& body) {
    body.enabled = true;
    body.TakePose();
    body.Weigh();
    Wake(body);
    Regroup(body);
}

void PhysicsWorld::Remove(Body& body) {
    body.enabled = body.changed = false;
    // `Attach` takes the solid off this list, which is what ends the loop. The body is already
    // disabled, so it is not weighed again, and `BodyAbove` will look past it when the noted
    // solids are settled.
    while (!body.solids.empty()) {
        Solid& solid = *body.solids.back();
        Attach(solid, nullptr);
        Note(solid, Solid::kRegrouped);
    }
    PutToSleep(body);
}

void PhysicsWorld::Note(Body& body) {
    if (&body != showing_ && !std::exchange(body.changed, true)) changedBodies_.emplace_back(body.rigidbody);
}

void PhysicsWorld::Regroup(Body& body) {
    for (const Handle<Collider>& collider : body.rigidbody.object().GetAllInChildren<Collider>()) {
        if (Solid& solid = Solid::Of(*collider); solid.enabled) Note(solid, Solid::kRegrouped);
    }
}

// Only enabled dynamic bodies get onto the list of raw pointers. A body that is already awake
// returns early and keeps its `restSeconds`.
void PhysicsWorld::Wake(Body& body) {
    if (body.IsAwake() || !body.enabled || !body.IsDynamic()) return;
    body.awakeIndex = static_cast<int>(awake_.size());
    body.restSeconds = 0;
    awake_.push_back(&body);
}

void PhysicsWorld::PutToSleep(Body& body) {
    body.Halt();
    if (!body.IsAwake()) return;
    // The last body fills the gap: putting A to sleep in [A, B, C] leaves [C, B]. If the body is
    // itself the last, it briefly gets its own index back, so -1 has to be written at the end.
    awake_.back()->awakeIndex = body.awakeIndex;
    awake_[body.awakeIndex] = awake_.back();
    awake_.pop_back();
    body.awakeIndex = -1;
}

void PhysicsWorld::Sync() {
    Drain<Body>(changedBodies_, [&](Body& body) { Sync(body); });
    Drain<Solid>(changedSolids_, [&](Solid& solid) { Sync(solid); });
    Drain<Body>(unweighed_, [](Body& body) {
        if (body.needsWeighing) body.Weigh();
    });
    tree_.Rebalance();
}

void PhysicsWorld::Sync(Body& body) {
    body.changed = false;
    if (body.needsWeighing) unweighed_.emplace_back(body.rigidbody);
    if (!body.FollowTransform()) return;
    Wake(body);
    for (Solid* solid : body.solids) {
        if (!solid->leaf) continue;
        Place(*solid);
        Disturb(*solid);
    }
}

void PhysicsWorld::Sync(Solid& solid) {
    int changes = std::exchange(solid.changes, 0);
    if (!changes) return;
    const Vec3 scale = solid.collider.transform().WorldScale();
    // The limit grows with the scale: at (1, 1, 1), whose length is 1.73, a difference above about
    // 0.00035 calls for a new shape.
    if (Distance(scale, solid.scale) > kNoise * Length(solid.scale)) changes |= Solid::kReshaped;
    if (!HasPlace(solid)) changes |= Solid::kReshaped;

    if (changes & Solid::kRegrouped) Regroup(solid);
    if (changes & Solid::kReshaped) Reshape(solid);
    if (!solid.shape) return;

    const btTransform offset = OffsetOf(solid);
    // Under a body the offset is derived from two world poses and carries their rounding, so noise
    // is tolerated. Without one it is the world pose itself, and any difference counts.
    const bool shifted = solid.body ? Differ(offset, solid.offset) : !(offset == solid.offset);
    if (changes == Solid::kMoved && !shifted) return;
    solid.offset = offset;
    for (Pair* pair : solid.pairs) pairs_.Reset(*pair);
    Reweigh(solid.body);
    Place(solid);
    Disturb(solid);
}

// Only the body that loses the solid is weighed here. The new one is weighed in `Sync`, once the
// solid's shape and offset are known.
void PhysicsWorld::Attach(Solid& solid, Body* body) {
    if (solid.body == body) return;
    for (Pair* pair : solid.pairs) pairs_.Reset(*pair);
    if (solid.body) std::erase(solid.body->solids, &solid);
    Reweigh(solid.body);
    solid.body = body;
    if (body) body->solids.push_back(&solid);
}

void PhysicsWorld::Regroup(Solid& solid) {
    Disturb(solid);
    Attach(solid, BodyAbove(solid.collider));
    solid.layer = solid.collider.object().Layer();
    solid.trigger = solid.collider.IsTrigger();
    // Walks a copy, since dropping a pair changes the solid's own list. Pairs whose kind has
    // changed go too, and queueing the solid lets them be found anew.
    for (Pair* pair : std::vector(solid.pairs)) {
        if (pair->trigger != (pair->a.trigger || pair->b.trigger) || !ShouldPair(pair->a, pair->b)) pairs_.Drop(*pair);
    }
    QueueForPairing(solid);
}

void PhysicsWorld::Reshape(Solid& solid) {
    solid.scale = solid.collider.transform().WorldScale();
    Form form = solid.collider.ScaledForm();
    // A negative scale is usable. An empty form is no error either, but its solid is taken out of
    // the tree like an unusable one.
    const bool usable =
        form.IsFinite() && HasPlace(solid) && solid.scale.x != 0 && solid.scale.y != 0 && solid.scale.z != 0;
    if (!usable)
        Log::Error("The collider of \"{}\" has a zero scale, or a size or place that is no number",
                   solid.collider.object().Name());
    if (usable && !form.IsEmpty()) {
        // Filing it afresh lets its box shrink.
        tree_.Remove(solid);
        solid.shape = std::make_unique<Shape>(std::move(form));
    } else {
        Withdraw(solid);
        Reweigh(solid.body);
        solid.shape.reset();
    }
}

void PhysicsWorld::Place(Solid& solid, const btVector3& expectedMove) {
    solid.pose = solid.body ? solid.body->pose * solid.offset : solid.offset;
    if (tree_.File(solid, expectedMove)) QueueForPairing(solid);
    if (!std::exchange(solid.awaitsTriggers, true)) untested_.emplace_back(solid.collider);
}

void PhysicsWorld::Withdraw(Solid& solid) {
    Disturb(solid);
    while (!solid.pairs.empty()) pairs_.Drop(*solid.pairs.back());
    tree_.Remove(solid);
}

/// Wakes whatever may have been resting on the solid.
void PhysicsWorld::Disturb(Solid& solid) {
    for (const Pair* pair : solid.pairs) {
        if (Body* other = pair->Other(solid).body; other && !pair->trigger) Wake(*other);
    }
}

void PhysicsWorld::Reweigh(Body* body) {
    if (!body || !body->enabled) return;
    Wake(*body);
    if (!std::exchange(body->needsWeighing, true)) unweighed_.emplace_back(body->rigidbody);
}

void PhysicsWorld::QueueForPairing(Solid& solid) {
    if (!std::exchange(solid.awaitsPairing, true)) unpaired_.emplace_back(solid.collider);
}

}  // namespace quarry
