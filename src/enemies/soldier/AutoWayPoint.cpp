/*
 * Keeps, for each patrol stop, the list of stops in its group that it has a clear line to,
 * rebuilding the lists of all stops together because a new stop changes the others' lists too.
 */
#include "enemies/soldier/AutoWayPoint.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(AutoWayPoint, CONFIGURED(waypointGroup, waypointNumber, capsuleMask), STATE(connected),
        OPERATIONS(UpdateWaypoints, RebuildWaypointList, RecalculateConnectedWaypoints));

Handle<AutoWayPoint> AutoWayPoint::FindClosest(Vec3 position, int group) const {
    Handle<AutoWayPoint> closest;
    float nearest = 75;
    for (const Handle<AutoWayPoint>& stop : connected) {
        if (!stop || stop->waypointGroup != group) continue;
        // A stop at exactly 75 units is not taken, and of two equally near the first in the list
        // stays.
        if (const float distance = Distance(stop->transform().Position(), position); distance < nearest) {
            nearest = distance;
            closest = stop;
        }
    }
    return closest;
}

void AutoWayPoint::RebuildWaypointList() {
    for (const Handle<AutoWayPoint>& waypoint : FindAll<AutoWayPoint>()) waypoint->RecalculateConnectedWaypoints();
}

void AutoWayPoint::RecalculateConnectedWaypoints() {
    constexpr float kLineOfSightCapsuleRadius = 0.25f;
    connected = FindAll<AutoWayPoint>();
    std::ranges::reverse(connected);
    // IsLast compares a stop's number with the size of this list, so a stop dropped here also
    // moves where the chain is taken to end.
    std::erase_if(connected, [this](const Handle<AutoWayPoint>& other) {
        const Vec3 from = transform().Position(), to = other->transform().Position();
        return other->waypointGroup != waypointGroup ||
               !Physics::OverlapCapsule(from, to, kLineOfSightCapsuleRadius, capsuleMask).empty();
    });
}

}  // namespace quarry
