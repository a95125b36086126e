#pragma once

#include "engine/math/Color.h"

namespace quarry {

inline constexpr Color kWarningYellow{1, 0.92f, 0.016f, 1};

/// The colour of a HUD label that shows one of the player's vitals.
constexpr Color WarningColor(bool worrying, bool critical, Color calm = kWhite) {
    return critical ? kRed : worrying ? kWarningYellow : calm;
}

}  // namespace quarry
