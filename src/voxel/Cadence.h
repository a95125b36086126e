#pragma once

#include "engine/scene/Time.h"

namespace Kubrix {

/// Adds this step's game time to `elapsed`. Once that reaches `interval` it returns true and starts again from
/// zero, so that a long frame never counts for several intervals.
inline bool IntervalPassed(float& elapsed, float interval) {
    elapsed += quarry::Time::Delta();
    if (elapsed < interval) return false;
    elapsed = 0;
    return true;
}

}  // namespace Kubrix
