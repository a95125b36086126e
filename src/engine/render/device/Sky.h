#pragma once

#include <vector>

#include "engine/render/device/Batch.h"

namespace quarry {

class Environment;

/// No part of the sky is further from the eye.
inline constexpr float kSkyReach = 2000;

/// The dome, the sun and the clouds, in the order to draw them, around an eye at the origin.
/// `eye` is where it really is, so that walking moves the clouds.
std::vector<Batch> BuildSky(const Environment& environment, Vec3 towardsSun, Vec3 eye, float time);

}  // namespace quarry
