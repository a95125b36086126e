#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// On a camera: the left button blows a hole where it points, and the right one adds a voxel there.
class IslandsClickBoom : public Behaviour {
private:
    void OnFrame() override;
};

/// Flies its object with the movement axes, and turns it with the mouse.
class IslandsFlight : public Behaviour {
public:
    /// Units a second.
    float speed = 10;
    /// Degrees for each unit of the mouse axes.
    float sensitivity = 1.5f;

private:
    void OnFrame() override;
};

}  // namespace Kubrix
