#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class CubePickupManager;
class FPSPlayer;
class Rigidbody;

/// One cube of a burst: it scatters, lies for a few seconds, and flies to a player who comes near.
/// It is idle, and free for the next burst, while its object is inactive.
class CubePickup : public Behaviour {
public:
    float grabDistance = 2.5f;
    float pickUpDistance = 1;
    float flySpeed = 40;
    /// Extra speed in the direction that the player faces.
    float forwardSpeed = 4;
    int m_UpForce = 100;
    int m_OutwardForce = 1000;

    Handle<CubePickupManager> manager;

    void ActivateCube(Vec3 position, Color color);
    void OnCollect();

private:
    void OnFrame() override;

    void Scatter();

    /// The game time at which it disappears.
    float curTimer_ = 0;
    Handle<Rigidbody> rigidbody_;
    Handle<FPSPlayer> player_;
};

}  // namespace quarry
