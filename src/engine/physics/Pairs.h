#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <map>

#include "engine/physics/Body.h"
#include "engine/physics/ContactReport.h"

namespace quarry {

/// Two solids that are near each other and have something to do with each other. `a` is the older.
struct Pair {
    Solid& Other(const Solid& one) const { return &one == &a ? b : a; }
    bool HasContacts() const { return manifold && manifold->getNumContacts() > 0; }

    Solid& a;
    Solid& b;
    const bool trigger;
    /// As last reported.
    bool touching = false;
    /// A trigger pair overlaps now, or one crossed the other within this step.
    bool overlapping = false;
    bool crossed = false;
    std::uint64_t lastStep = 0;

    btCollisionAlgorithm* algorithm = nullptr;
    btPersistentManifold* manifold = nullptr;
};

/// Keeps the pairs, finds their contact points, and writes the reports of what began, lasted and ended.
class Pairs {
public:
    Pairs();
    ~Pairs();

    Pair& Join(Solid& one, Solid& other);
    /// Without an exit report.
    void Drop(Pair& pair);
    /// Forgets the contact points, which the shapes or the bodies no longer match.
    void Reset(Pair& pair);

    void FindContacts(Pair& pair);
    /// Takes out the contacts that `solid` has with the edges between flush surfaces, which would trip it.
    void HideSeams(const Solid& solid);
    void ReportContact(Pair& pair);

    void TestTrigger(Pair& pair);
    void CrossTrigger(Pair& pair);
    void ReportTriggers();

    std::vector<ContactReport> TakeReports() { return std::exchange(reports_, {}); }
    btDispatcher& Dispatcher() { return dispatcher_; }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    /// A contact point as a moving solid sees it.
    struct Touch {
        Pair* pair;
        int index;
        double gap;
        btVector3 point, normal;
        bool hidden = false;
    };

    static Key KeyOf(const Pair& pair) { return {pair.a.collider.Serial(), pair.b.collider.Serial()}; }
    static bool Hides(const Touch& face, const Touch& edge, const Solid& mover);
    btRigidBody& BulletOf(const Solid& solid) { return solid.body ? solid.body->bullet : ground_; }
    Touch TouchAt(Pair& pair, int index, const Solid& mover);
    ContactReport* Report(Pair& pair, bool touching);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    /// Stands in for the body of every solid that has none.
    btRigidBody ground_{0, nullptr, nullptr};

    std::map<Key, Pair> pairs_;
    /// The trigger pairs that have something to report.
    std::map<Key, Pair*> liveTriggers_;
    std::vector<Touch> touches_;
    std::vector<ContactReport> reports_;
};

}  // namespace quarry
