#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Eases towards the pose of the object named "CamPos"; without one it stays where it is.
/// It eases in physics steps, and glides between the last two so that frames without a step do not judder.
class ThirdPersonCamera : public Behaviour {
public:
    /// The easing rate, a second.
    float smooth = 3;

private:
    struct Step {
        Vec3 position;
        Quat rotation;
        float time = 0;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    Step Here() const;

    Handle<Transform> pos_;
    Step previous_, latest_;
};

}  // namespace quarry
