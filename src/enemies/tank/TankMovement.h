#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Drives a tank, which turns on the spot before it sets off.
class TankMovement : public Behaviour {
public:
    float tankMovementSpeed = 10;
    /// Degrees a second, while it drives.
    float tankRotationSpeed = 50;
    /// Radians a second, on the spot. Well above the other, or it crawls where its path bends away from its goal.
    float tankRotationSpeed2 = 1;

    bool isRotating = false;

    /// To be called every frame while it should head there.
    void IsMoving(const Handle<Transform>& destination);
    void GoToLastKnownPosition();
    void Halt();

private:
    void OnStart() override;
    void OnFrame() override;
    /// Drives on, or stops to turn, by the degrees between its nose and its goal.
    void checkAngle(float angle, Vec3 destination);
    void IsRotatingForwardToPlayer(Vec3 target) const;

    Handle<Transform> destiny_;
};

}  // namespace quarry
