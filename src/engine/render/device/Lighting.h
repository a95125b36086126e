#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace quarry {

/// The light and fog of a scene, as the shaders take them.
struct Lighting {
    struct Lamp {
        Vec3 position;
        float range;
        Color color;
    };

    static constexpr int kMostLampsPerDraw = 4;

    /// Those of the running `Environment` and `Light`s.
    static Lighting Gather(Vec3 eye);

    Color ambient;
    Color sun;
    Vec3 towardsSun;
    Color fogColor;
    /// 0 for no fog.
    float fogDensity = 0;
    /// The nearest to the eye first.
    std::vector<Lamp> lamps;
};

}  // namespace quarry
