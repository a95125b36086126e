#pragma once

#include "engine/math/Scalar.h"

namespace quarry {

/// Stops at the ends of the range instead of overflowing. For counts from a save, which may hold any number.
inline int SaturatedSum(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace quarry
