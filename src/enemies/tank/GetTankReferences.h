#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Rigidbody;

/// Goes on a tank's parent, and wires the tank by name in a scene where it would not find the right player alone.
class GetTankReferences : public Component {
public:
    /// Takes the second object tagged as the player, or the only one. Logs whatever is missing.
    void SetTankReferences();
};

/// Keeps the velocity of the player's body, as of this frame.
class GetVelocity : public Behaviour {
public:
    Handle<Rigidbody> player;

    Vec3 velocity;
    float linearVelocity = 0;

private:
    void OnFrame() override;
};

}  // namespace quarry
