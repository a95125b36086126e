/*
 * Tells the scripts on both sides of a contact about it. `Deliver` informs one side, then turns
 * the same report around in place for the other, so it stays turned afterwards. On each side the
 * collider's object hears first, then its body's object.
 */
#include "engine/physics/ContactReport.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

namespace quarry {
namespace {

struct Hooks {
    std::string_view triggerName;
    void (Behaviour::*trigger)(Collider&);
    std::string_view collisionName;
    void (Behaviour::*collision)(const Collision&);
};

// Indexed by the report's phase, so the rows must keep the order of its values.
constexpr Hooks kHooksByPhase[] = {
    {"OnTriggerEnter", &Behaviour::OnTriggerEnter, "OnCollisionEnter", &Behaviour::OnCollisionEnter},
    {"OnTriggerStay", &Behaviour::OnTriggerStay, "OnCollisionStay", &Behaviour::OnCollisionStay},
    {"OnTriggerExit", &Behaviour::OnTriggerExit, "OnCollisionExit", &Behaviour::OnCollisionExit},
};

void Tell(const Object& object, const ContactReport& report) {
    if (!object.Active()) return;
    const Hooks& hooks = kHooksByPhase[static_cast<int>(report.phase)];
    Notify<Behaviour>(object, report.trigger ? hooks.triggerName : hooks.collisionName, [&](Behaviour& script) {
        // Checked for every script, since an earlier one may have destroyed the collider.
        if (!report.collision.collider) return;
        if (report.trigger) return (script.*hooks.trigger)(*report.collision.collider);
        (script.*hooks.collision)(report.collision);
    });
}

void TellOwnSide(const ContactReport& report, const Handle<Rigidbody>& ownBody) {
    if (!report.collision.ownCollider) return;
    const Object& own = report.collision.ownCollider->object();
    Tell(own, report);
    // A body on the collider's own object has already been told.
    if (ownBody && &ownBody->object() != &own) Tell(ownBody->object(), report);
}

}  // namespace

void ContactReport::Deliver() {
    if (!collision.ownCollider || !collision.collider) return;
    Handle<Rigidbody> ownBody = collision.ownCollider->AttachedBody();
    TellOwnSide(*this, ownBody);

    std::swap(collision.ownCollider, collision.collider);
    std::swap(ownBody, collision.rigidbody);
    collision.relativeVelocity = -collision.relativeVelocity;
    // A floor under a body that was told (0, 1, 0) is told (0, -1, 0).
    for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
    TellOwnSide(*this, ownBody);
}

}  // namespace quarry
