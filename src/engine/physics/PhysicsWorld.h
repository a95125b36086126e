#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <array>

#include "engine/physics/Pairs.h"
#include "engine/physics/SolidTree.h"
#include "engine/scene/Run.h"

namespace quarry {

/// The run's simulation. Bullet finds the contacts, solves them and moves the bodies; the loop around that is ours
/// rather than its `btDynamicsWorld`, which visits every object in every step and knows only whole bodies. This one
/// works from lists of what has changed or is awake, and pairs single colliders, each with a layer of its own.
///
/// Components only leave notes here. `Sync` catches up with them before a query or a step.
class PhysicsWorld : public System {
public:
    PhysicsWorld();

    static PhysicsWorld& Current() { return Run::Get<PhysicsWorld>(); }
    static PhysicsWorld& Synced();

    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Note(Solid& solid, int changes);

    void Add(Body& body);
    void Remove(Body& body);
    void Note(Body& body);
    /// Has the body's solids look again at what they belong to and may touch.
    void Regroup(Body& body);

    void Wake(Body& body);
    void PutToSleep(Body& body);
    /// Lets a kinematic body keep its velocity for one step.
    void Drive(Body& body) { driven_.emplace_back(body.rigidbody); }

    const SolidTree& Tree() const { return tree_; }
    /// Whether their layers and their bodies let two solids notice each other.
    bool CanMeet(const Solid& a, const Solid& b) const;
    bool LayersCollide(int a, int b) const { return partners_.at(a).Has(b); }

    void OnStage(Stage stage) override;

private:
    void Sync();
    void Sync(Body& body);
    void Sync(Solid& solid);
    void Attach(Solid& solid, Body* body);
    void Regroup(Solid& solid);
    void Reshape(Solid& solid);
    void Place(Solid& solid, const btVector3& expectedMove = {0, 0, 0});
    void Withdraw(Solid& solid);
    void Disturb(Solid& solid);
    void Reweigh(Body* body);
    void QueueForPairing(Solid& solid);
    bool ShouldPair(const Solid& a, const Solid& b) const;

    void Step(double seconds);
    void FindPairs();
    void FindContacts();
    void FindContacts(Solid& solid);
    void Solve(double seconds);
    void Move(double seconds);
    void LookAhead(Solid& solid, double seconds);
    void SleepRestingBodies();
    void TestTriggers();

    void ShowMovedBodies();
    void ShowGlide(double share);
    void Show(Body& body, const btTransform& pose);

    /// For each layer, those that it collides with.
    std::array<LayerMask, kLayerCount> partners_;
    SolidTree tree_;
    Pairs pairs_;
    btSequentialImpulseConstraintSolver solver_;

    std::vector<Handle<Collider>> changedSolids_, unpaired_, untested_;
    std::vector<Handle<Rigidbody>> changedBodies_, unweighed_, driven_, gliding_;
    std::vector<Body*> awake_;
    /// The pairs of the awake bodies in this step, triggers aside.
    std::vector<Pair*> contacts_;

    /// The body whose transform the world itself is writing.
    const Body* showing_ = nullptr;
    std::uint64_t stepCount_ = 0;
    float lastStepTime_ = 0;
};

/// Empties a list of notes, visiting the simulation's side of each component on it that is still switched on.
template <class Side, class Owner, class Visit>
void Drain(std::vector<Handle<Owner>>& notes, Visit visit) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (const Owner* owner = notes[i].Find(); owner && Side::Of(*owner).enabled) visit(Side::Of(*owner));
    }
    notes.clear();
}

}  // namespace quarry
