#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class WorldRecenter;

/// On the main camera: trails the player's body smoothly, and adds bob, roll and kicks to the look of its parent.
/// Registered in `Locator`.
class CameraKick : public Behaviour {
public:
    /// The player, the weapon holder and the weapon in hand.
    Handle<Object> playerObj, weaponObj, gun;
    /// Seconds by which the camera trails the body.
    float camSmoothSpeed = 0.075f;
    /// The length and the rate of the weapon's dip on landing.
    float landTime = 0.35f;
    float landAmt = 20;

    /// Turning rates, in 75 degrees a second, that the camera's clips drive.
    float CameraYawAmt = 0, CameraPitchAmt = 0, CameraRollAmt = 0;
    /// Written by the two bobs: degrees a frame, and the offset to the right of and above the body's centre.
    Vec3 bobAngles;
    float dampOriginX = 0, dampOriginY = 0;
    float gunDown = 0;

    /// The one on the main camera; empty when there is none.
    static Handle<CameraKick> OnMainCamera();

    /// Starts one of the camera's clips over again.
    void Kick(std::string_view clip, float fadeSeconds);
    /// Turns the view by a share of so many degrees up and to the left. It eases back by itself.
    void Jolt(float up, float left, float share);
    /// Jumps back to where the level began.
    void Respawn();
    Quat SpawnRotation() const { return spawnRotation_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Follow();
    void Turn();
    void DipOnLanding();
    void PlaceAt(Vec3 position);

    Handle<FPSPlayer> player_;
    Handle<FPSRigidBodyWalker> walker_;
    Handle<Ironsights> sights_;
    Handle<WorldRecenter> recenter_;

    /// The smoothed position of the body, and the seconds by which it trails.
    Vec3 tempLerpPos_, dampVel_;
    float lerpSpeedAmt_ = 0;
    bool landState_ = false;
    float landStartTime_ = 0;
    float landValue_ = 0;
    Vec3 spawnPointParent_;
    Quat spawnRotation_;
};

/// Marks the game's camera in `Locator`.
class GameCamera : public Behaviour {
private:
    void OnCreate() override;
};

}  // namespace quarry
