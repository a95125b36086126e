#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class SmoothMouseLook;

/// The aim assist of touch play: a probe with a free look of its own, which makes the camera's look snap to an enemy
/// for as long as the probe points at it.
class AimingSnap : public Behaviour {
public:
    Handle<Object> player, cameraObject;
    float snapSensitivity = 2;
    float distanceToCheck = 30;
    LayerMask layerMask;
    bool hasSeenEnemy = false;

    /// Frees the look and gives it its sensitivity back.
    void SetOriginalValues();
    void SetPosition();

private:
    void OnStart() override;
    void OnFrame() override;

    void SnapTo(Handle<Object> enemy, float sensitivity);

    Handle<SmoothMouseLook> cameraLook_, ownLook_;
};

}  // namespace quarry
