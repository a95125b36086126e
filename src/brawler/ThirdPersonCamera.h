#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Eases towards the pose of the object named "CamPos"; without one it stays where it is.
class ThirdPersonCamera : public Behaviour {
public:
    /// The easing rate, a second.
    float smooth = 3;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Handle<Transform> marker_;
};

}  // namespace quarry
