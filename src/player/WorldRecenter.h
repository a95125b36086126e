#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// On the player: shifts the whole world back to the origin before positions grow large enough to lose precision.
class WorldRecenter : public Behaviour {
public:
    float threshold = 700;
    /// Dissolves the root of the player's template at start, so that its parts stand alone.
    bool removePrefabRoot = true;
    /// The game time of the last shift.
    float worldRecenterTime = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace quarry
