#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// One stop of a soldier's patrol. The stops of a group must all have a clear line to each other.
class AutoWayPoint : public Behaviour {
public:
    int waypointGroup = 0;
    /// Its place in the chain, from 1.
    int waypointNumber = 0;
    /// What breaks the line between two stops.
    LayerMask capsuleMask = LayerMask::Of({1, 3});

    /// The stops of its group that it has a clear line to, itself included; the newest first.
    std::vector<Handle<AutoWayPoint>> connected;

    bool IsLast() const { return waypointNumber == std::ssize(connected); }

    /// The nearest connected stop of that group, if there is one within 75 units.
    Handle<AutoWayPoint> FindClosest(Vec3 position, int group) const;

    static void UpdateWaypoints() { RebuildWaypointList(); }
    static void RebuildWaypointList();
    void RecalculateConnectedWaypoints();

private:
    void OnCreate() override { RebuildWaypointList(); }
};

}  // namespace quarry
