/*
 * Advances the physics world by one step and shows the outcome on the game's objects. A step pairs
 * up neighbours, finds their contacts, solves for velocities, moves the bodies, lets resting ones
 * sleep and tests triggers; reports go out last, when scripts may change the world. `awake_`
 * drives most of this: the solver and the move take their bodies from it, and contacts wake
 * further ones. Pairs are stamped with `stepCount_`, so that one reached from both of its solids
 * is handled once. Between steps, interpolated bodies are shown part of the way along their last
 * move.
 */
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace quarry {
namespace {

constexpr double kSecondsToFallAsleep = 0.5;

btContactSolverInfo SolverSettings(double seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    // Overlaps are eased apart without adding speed, down to a depth that keeps a resting contact alive.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // The share of the depth beyond the slop that one step removes: an overlap of 0.011 shrinks by
    // 0.004.
    settings.m_erp2 = 0.4;
    settings.m_linearSlop = 0.001;
    // Slower impacts do not bounce, so that a bouncy body can come to rest.
    settings.m_restitutionVelocityThreshold = 1;
    return settings;
}

btVector3 VelocityOf(const Solid& solid) {
    return solid.IsDynamic() ? solid.body->bullet.getLinearVelocity() : btVector3(0, 0, 0);
}

}  // namespace

void PhysicsWorld::OnStage(Stage stage) {
    if (stage == Stage::BeginPhysicsStep) ShowGlide(1);
    if (stage == Stage::Simulate) Step(Time::Step());
    // With steps of 0.02 seconds, 0.005 seconds after a step shows a quarter of its move. What is
    // seen thus trails the simulation by up to one step, until the share of 1 above restores the
    // real poses.
    if (stage == Stage::Pointer) ShowGlide(Clamp01((Time::Now() - lastStepTime_) / Time::Step()));
}

void PhysicsWorld::Step(double seconds) {
    ++stepCount_;
    lastStepTime_ = Time::Now();
    Sync();
    FindPairs();
    FindContacts();
    Solve(seconds);
    Move(seconds);
    // Goes before sleeping, because it takes its bodies from `awake_` and those about to sleep
    // need their last pose shown too.
    ShowMovedBodies();
    SleepRestingBodies();
    TestTriggers();
    // The list is taken out whole, so reports written during delivery land in a new one and cannot
    // disturb this loop.
    for (ContactReport& report : pairs_.TakeReports()) report.Deliver();
}

void PhysicsWorld::FindPairs() {
    Drain<Solid>(unpaired_, [&](Solid& solid) {
        if (!std::exchange(solid.awaitsPairing, false) || !solid.leaf) return;
        tree_.ForEachNeighbour(solid, [&](Solid& other) {
            if (ShouldPair(solid, other)) pairs_.Join(solid, other);
        });
        if (!solid.IsDynamic()) Disturb(solid);
    });
}

void PhysicsWorld::FindContacts() {
    contacts_.clear();
    // The list grows as awake bodies wake those that they touch.
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        for (Solid* solid : awake_[i]->solids) FindContacts(*solid);
    }
    // Waits until seams are hidden for every awake solid, or a pair could report a touch whose
    // points are then removed.
    for (Pair* pair : contacts_) pairs_.ReportContact(*pair);
    // Only touching pairs stay for the solver. One that has parted has just reported its exit and
    // may go, but while the two are still neighbours it is kept for reuse.
    std::erase_if(contacts_, [&](Pair* pair) {
        if (pair->touching) return false;
        if (!SolidTree::AreNeighbours(pair->a, pair->b)) pairs_.Drop(*pair);
        return true;
    });
}

void PhysicsWorld::FindContacts(Solid& solid) {
    for (Pair* pair : solid.pairs) {
        // Trigger pairs are skipped before the stamp is set, because TestTriggers relies on the
        // same stamp later in the step.
        if (pair->trigger || std::exchange(pair->lastStep, stepCount_) == stepCount_) continue;
        pairs_.FindContacts(*pair);
        contacts_.push_back(pair);
        if (Body* other = pair->Other(solid).body; other && pair->HasContacts()) Wake(*other);
    }
    // Needs fresh points from all of this solid's pairs, since a face in one pair can hide an edge
    // in another.
    pairs_.HideSeams(solid);
}

void PhysicsWorld::Solve(double seconds) {
    if (awake_.empty()) return;
    std::vector<btCollisionObject*> bodies;
    for (Body* body : awake_) {
        body->Accelerate(seconds);
        bodies.push_back(&body->bullet);
    }
    std::vector<btPersistentManifold*> manifolds;
    int numbered = 0;
    for (const Pair* pair : contacts_) {
        manifolds.push_back(pair->manifold);
        // A thread-safe build of Bullet tells kinematic bodies apart by this number.
        for (Body* body : {pair->a.body, pair->b.body}) {
            // A body in several pairs keeps the last number it gets. The numbers stay distinct, as
            // the count only rises.
            if (body && !body->IsDynamic()) body->bullet.setWorldArrayIndex(numbered++);
        }
    }
    solver_.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), nullptr, 0, SolverSettings(seconds), nullptr,
                       &pairs_.Dispatcher());
}

void PhysicsWorld::Move(double seconds) {
    // Three passes, because LookAhead reads the velocity and lowers the share of other bodies too.
    // All must be limited and reset before the first look, and none may travel before the last.
    for (Body* body : awake_) {
        body->LimitVelocity();
        body->travelShare = 1;
    }
    for (Body* body : awake_) {
        for (Solid* solid : body->solids) LookAhead(*solid, seconds);
    }
    for (Body* body : awake_) {
        body->Travel(seconds);
        for (Solid* solid : body->solids) {
            if (solid->leaf) Place(*solid, body->bullet.getLinearVelocity() * seconds);
        }
    }
    Drain<Body>(driven_, [](Body& body) {
        if (!body.IsDynamic()) body.Halt();
    });
}

/// Keeps a fast solid from skipping what lies in its way. Its body stops just inside the first obstacle, at full
/// speed, for the next step to treat as any other contact; triggers on the way count as entered.
void PhysicsWorld::LookAhead(Solid& solid, double seconds) {
    if (!solid.leaf) return;
    const Shape& shape = *solid.shape;
    // With an inner radius of 0.5, a move of more than 0.125 in one step counts as fast.
    const auto isFast = [&](const btVector3& move) { return move.length() > shape.InnerRadius() / 4; };
    const btVector3 move = VelocityOf(solid) * seconds;
    if (!isFast(move)) return;

    // The ball inside an angular shape is the same however the shape spins.
    const btSphereShape core(shape.InnerRadius());
    const Placed mover =
        shape.IsRound() ? solid.Where() : Placed{core, btTransform(solid.pose.getBasis(), solid.pose * shape.Middle())};
    // The body must end slightly inside the obstacle for the next step to find a contact. Half the
    // inner radius is the limit for tiny shapes: a radius of 0.01 gives 0.005.
    const double depth = std::min(0.01, shape.InnerRadius() / 2);

    double& share = solid.body->travelShare;
    std::vector<std::pair<double, Solid*>> triggers;
    Sweep path{mover, move.normalized(), move.length()};
    tree_.ForEachAlong(path, [&](Solid& other) {
        // Seen from the other solid, which then counts as standing still. If the two approach by 2
        // each, the relative move is 4; a touch after 1 gives 0.25, and each body travels 0.5.
        const btVector3 relative = move - VelocityOf(other) * seconds;
        if (!isFast(relative) || !CanMeet(solid, other)) return;
        const auto touch = FirstTouch({mover, relative.normalized(), relative.length(), -depth}, other.Where());
        if (!touch) return;
        const double reachedAt = touch->distance / relative.length();
        if (solid.trigger || other.trigger) {
            triggers.emplace_back(reachedAt, &other);
        } else {
            share = std::min(share, reachedAt);
            // The obstacle must stay where the two meet, or they would miss each other after all.
            if (other.IsDynamic()) other.body->travelShare = std::min(other.body->travelShare, reachedAt);
        }
    });
    // Triggers wait until the obstacles on this path are known: one reached at 0.6 is not entered
    // if a wall stops the body at 0.4.
    for (const auto& [reachedAt, other] : triggers) {
        if (reachedAt <= share) pairs_.CrossTrigger(pairs_.Join(solid, *other));
    }
}

/// Bodies that touch fall asleep together, so restlessness spreads through the contacts first.
void PhysicsWorld::SleepRestingBodies() {
    std::vector<Body*> restless;
    for (Body* body : awake_) {
        body->restless = body->restSeconds < kSecondsToFallAsleep;
        if (body->restless) restless.push_back(body);
    }
    // If every body is restless, none can sleep and there is nothing to spread.
    if (restless.size() == awake_.size()) return;

    for (std::size_t i = 0; i < restless.size(); ++i) {
        for (const Solid* solid : restless[i]->solids) {
            for (const Pair* pair : solid->pairs) {
                Body* other = pair->Other(*solid).body;
                // Solids without a body pass nothing on, so two stacks on the same bare ground do
                // not keep each other awake.
                if (!pair->HasContacts() || !other || !other->IsAwake()) continue;
                // The exchange lists each body once, so the loop ends even where contacts form a
                // ring.
                if (!std::exchange(other->restless, true)) restless.push_back(other);
            }
        }
    }
    // Works on a copy, so that PutToSleep may change `awake_` meanwhile.
    for (Body* body : std::vector(awake_)) {
        if (!body->restless) PutToSleep(*body);
    }
}

void PhysicsWorld::TestTriggers() {
    // The move may have given solids new neighbours, and their pairs must exist before they can be
    // tested.
    FindPairs();
    std::vector<Pair*> parted;
    Drain<Solid>(untested_, [&](Solid& solid) {
        solid.awaitsTriggers = false;
        for (Pair* pair : solid.pairs) {
            if (!pair->trigger || std::exchange(pair->lastStep, stepCount_) == stepCount_) continue;
            pairs_.TestTrigger(*pair);
            // A pair that touched or was crossed still has news to report and must not be dropped
            // yet. The others are collected first, because Drop edits the very list that this loop
            // walks.
            const bool silent = !pair->touching && !pair->crossed;
            if (silent && !SolidTree::AreNeighbours(pair->a, pair->b)) parted.push_back(pair);
        }
    });
    for (Pair* pair : parted) pairs_.Drop(*pair);
    pairs_.ReportTriggers();
}

void PhysicsWorld::ShowMovedBodies() {
    // Parents first, or they would drag their simulated children a second time.
    std::vector<Body*> moved = awake_;
    if (!std::ranges::is_sorted(moved, {}, &Body::depth)) std::ranges::stable_sort(moved, {}, &Body::depth);
    gliding_.clear();
    for (Body* body : moved) {
        Show(*body, body->pose);
        if (body->rigidbody.interpolate) gliding_.emplace_back(body->rigidbody);
    }
}

/// Shows the interpolated bodies `share` of the way through their last step.
void PhysicsWorld::ShowGlide(double share) {
    if (gliding_.empty()) return;
    Sync();
    for (const Handle<Rigidbody>& rigidbody : gliding_) {
        // The game may have destroyed or stopped the body since the step that listed it.
        if (!rigidbody || !rigidbody->Running()) continue;
        Body& body = Body::Of(*rigidbody);
        const btTransform &from = body.previousPose, &to = body.pose;
        Show(body, btTransform(from.getRotation().slerp(to.getRotation(), share),
                               from.getOrigin().lerp(to.getOrigin(), share)));
    }
}

void PhysicsWorld::Show(Body& body, const btTransform& pose) {
    // Calls must not nest, since the end sets null and not the earlier body.
    showing_ = &body;
    body.Show(pose);
    showing_ = nullptr;
}

}  // namespace quarry
