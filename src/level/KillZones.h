#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

// The trigger volumes that end a life.

namespace quarry {

class AudioClip;

/// Kills the enemies that fall into it, and offers the player a revive at the level's start.
class Death : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The play area: a player who leaves it has fallen.
class KillOnExit : public Behaviour {
public:
    void OnTriggerExit(Collider& other) override;
};

/// Goes under an elevator. It strikes once.
class ElevatorCrushCollider : public Behaviour {
public:
    AssetPtr<AudioClip> squishSnd;
    bool fxPlayed = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace quarry
