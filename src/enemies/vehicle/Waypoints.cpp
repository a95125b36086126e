/*
 * Builds and moves routes: a group's children go after the points already listed, and a
 * handed-over route is reparented point by point.
 */
#include "enemies/vehicle/Waypoints.h"

namespace quarry {

void AppendChildren(Waypoints& points, const Handle<Transform>& group) {
    if (group) points.insert(points.end(), group->ChildrenInPlace().begin(), group->ChildrenInPlace().end());
}

void HandOver(const Waypoints& points, const Handle<Transform>& carrier) {
    for (const Handle<Transform>& point : points) point->SetParent(carrier);
}

}  // namespace quarry
