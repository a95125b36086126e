#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Travels with its target without turning with it. The camera's marker needs that: the keys steer by the camera,
/// so a marker that swung round behind the fighter would send it in circles.
class Tether : public Behaviour {
public:
    Handle<Transform> target;
    /// From the target, along the world's axes.
    Vec3 offset;

private:
    void OnLateFrame() override;
};

}  // namespace quarry
