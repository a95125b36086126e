/*
 * Records itself as the shared instance on creation and lists its direct children, leaving out the
 * one named "WayPoints".
 */
#include "enemies/vehicle/FindAllVehicles.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(FindAllVehicles, STATE(vehicles));

void FindAllVehicles::OnCreate() {
    instance_ = this;
    for (const Handle<Transform>& child : transform().Children()) {
        if (child->object().Name() != "WayPoints") vehicles.push_back(child->object());
    }
}

}  // namespace quarry
