#pragma once

#include "engine/base/RunStatic.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class BounceEffect;
class FPSRigidBodyWalker;

/// Which ways the movement stick is pushed.
struct StickDirections {
    bool left = false, right = false, forward = false, back = false;

    bool Any() const { return left || right || forward || back; }
};

/// Drives the player's body along the movement stick, after the walker has braked it and chosen the speed.
class Movement : public Behaviour {
public:
    /// The movement stick, which the movement keys and the gamepad push too.
    struct Axis {
        /// Factors on the two axes.
        static inline RunStatic<float> horizontal{1}, vertical{1};

        static float Horizontal();
        static float Vertical();
        /// To the right along x and forward along z; never longer than 1, so that diagonals are no faster.
        static Vec3 Both();
        static StickDirections Directions();
    };

    float speed = 4;
    /// Drives straight ahead, whatever the stick says.
    bool dashing = false;

    /// Springs up while the jump button is held, once for each time that the body has come to rest.
    void Jump();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void Drive(Vec3 direction);

    Handle<FPSRigidBodyWalker> walker_;
    Handle<BounceEffect> bounce_;
    bool jump_ = false;
};

}  // namespace quarry
