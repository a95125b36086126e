#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quarry {

/// The first running sun lights the whole scene along its object's z axis; a scene without one gets a default.
/// Of the point lights, each camera shows the few that are nearest to it.
class Light : public Component {
public:
    enum class Kind { Sun, Point };

    Kind kind = Kind::Point;
    Color color = kWhite;
    /// 1 is daylight, or a lamp; 8 is a muzzle flash.
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
};

}  // namespace quarry
