#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class InputControl;

/// Turns its object by the look input and the weapons' recoil. Angles are degrees: X is yaw, Y is pitch upwards.
class SmoothMouseLook : public Behaviour {
public:
    float sensitivity = 4;
    /// The sensitivity in use: aiming and the aim assist change it.
    float sensitivityAmt = 4;
    float minimumX = -360, maximumX = 360;
    float minimumY = -85, maximumY = 85;
    /// The share of the remaining turn that a sixtieth of a second covers.
    float smoothSpeed = 0.35f;

    /// The input so far, from the direction in which the level began.
    float rotationX = 0, rotationY = 0;
    /// The weapons add to these.
    float recoilX = 0, recoilY = 0;
    /// The pitch with its recoil.
    float inputY = 0;

    /// While snapping, the look turns to `currentEnemy` instead of following the yaw input.
    bool isSnapping = false;
    Handle<Object> currentEnemy;

private:
    void OnStart() override;
    void OnFrame() override;

    virtual bool Snaps() const { return isSnapping; }
    void Accumulate(Vec2 turn);

    Handle<InputControl> input_;
    Quat originalRotation_;
};

/// A look that no aim assist can take over.
class SmoothMouseLookKeyboard : public SmoothMouseLook {
private:
    bool Snaps() const override { return false; }
};

}  // namespace quarry
