#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace quarry {

using Waypoints = std::vector<Handle<Transform>>;

/// Lets a level give a route as the children of one object. An empty `group` adds nothing.
void AppendChildren(Waypoints& points, const Handle<Transform>& group);

/// The points stay where they are, and move with `carrier` from now on.
void HandOver(const Waypoints& points, const Handle<Transform>& carrier);

}  // namespace quarry
