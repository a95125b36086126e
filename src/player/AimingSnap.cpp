/*
 * Casts a ray each frame from the player's position at the camera's height, along this object's
 * own forward direction, and hands an enemy it hits to the camera's look as the target to snap to.
 * When the enemy is lost, the camera look's own sensitivity is put back. Both looks are given the
 * same sensitivity each time, whether snapping or free.
 */
#include "player/AimingSnap.h"

#include "core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"

namespace quarry {

REFLECT(AimingSnap, CONFIGURED(player, cameraObject, snapSensitivity, distanceToCheck, layerMask), STATE(hasSeenEnemy),
        OPERATIONS(SetOriginalValues, SetPosition));

void AimingSnap::OnStart() {
    cameraLook_ = cameraObject->Get<SmoothMouseLook>();
    ownLook_ = Get<SmoothMouseLook>();
    CallLater(1, [this] { SetPosition(); });
    // A mouse aims better than the assist does.
    if (player->Get<InputControl>()->keyboard) SetEnabled(false);
}

void AimingSnap::SetPosition() {
    transform().SetPose(cameraObject->transform().Position(), cameraObject->transform().Rotation());
}

void AimingSnap::OnFrame() {
    const Vec3 origin = Flat(player->transform().Position()) + kUp * cameraObject->transform().Position().y;
    transform().SetPosition(origin);

    const auto hit = Physics::Raycast(origin, transform().Forward(), distanceToCheck, layerMask, Triggers::Ignore);
    const bool enemyAhead = hit && hit->object().Tag() == Tag::Enemy;
    if (enemyAhead) {
        SnapTo(hit->object(), snapSensitivity);
    } else if (hasSeenEnemy) {
        SetOriginalValues();
    }
    // Stored last, since the branch above needs the previous frame's answer to restore just once
    // after a loss.
    hasSeenEnemy = enemyAhead;
}

void AimingSnap::SetOriginalValues() {
    SnapTo(nullptr, cameraLook_->sensitivity);
}

void AimingSnap::SnapTo(Handle<Object> enemy, float sensitivity) {
    cameraLook_->currentEnemy = enemy;
    cameraLook_->isSnapping = bool(enemy);
    cameraLook_->sensitivityAmt = ownLook_->sensitivityAmt = sensitivity;
}

}  // namespace quarry
