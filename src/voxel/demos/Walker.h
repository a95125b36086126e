#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

class BasicAnimator;

/// Walks over the tagged volumes by probing their voxels, without physics. All its steps are per frame.
class RPGCharacterController : public Behaviour {
public:
    Handle<BasicAnimator> TopAnimator;
    Handle<BasicAnimator> BottomAnimator;

    bool falling = false;
    /// It stepped up in the last frame.
    bool climbing = false;

    /// Its own children do not count.
    bool IsVoxelAtPoint(Vec3 point) const;
    /// Returns `speed`, a step along its own axes, or zero when a wall too high to climb is in the way.
    Vec3 CheckCollisions(Vec3 speed) const;
    void CheckFallCollisions();

private:
    void OnFrame() override;
    void Face(Vec2 stick);
    void Walk(bool walking);
    void FallOrClimb();

    float fallSpeed_ = 0;
};

/// Follows the walker from one of two fixed angles. Space switches between them, and the wheel zooms.
class RPGCamera : public Behaviour {
public:
    enum class CameraType { Orthographic, Isometric };

    Handle<Transform> Character;
    CameraType Type = CameraType::Orthographic;
    /// For each view: where it stands from the character, and the box that it stays in.
    Vec3 OffsetOrthographic, MinOrthographic, MaxOrthographic;
    Vec3 OffsetIsometric, MinIsometric, MaxIsometric;

private:
    void OnFrame() override;
    void Follow(Vec3 offset, Bounds limits, float yaw);
    void Zoom();
};

}  // namespace Kubrix
