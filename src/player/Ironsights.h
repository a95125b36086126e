#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "player/HoldOrToggle.h"

namespace quarry {

class AudioClip;
class Camera;
class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class SmoothMouseLook;
class VerticalBob;
class Weapon;

/// How the head bobs in one way of moving.
struct BobPose {
    float horizontal = 0, vertical = 0, pitch = 0, roll = 0, yaw = 0;
    /// Radians a second; one turn is one footstep.
    float speed = 0;

    /// Moves the five amounts, but not the speed.
    void Approach(const BobPose& other, float maxShift, float maxTurn);
};

/// On the player: poses the weapon in view, sets the field of view and tells the head how to bob.
class Ironsights : public Behaviour {
public:
    using zoomType = PressMode;

    /// The camera's look object, and the camera that draws the weapon.
    Handle<Object> CameraObj, WeapCameraObj;
    /// The look of the aim assist's probe, if there is one.
    Handle<SmoothMouseLook> AimingSmoothMouseLookComponent;

    float defaultFov = 75;
    float sprintFov = 85;
    /// The weapon camera's field of view is narrower by this much.
    float weaponCamFovDiff = 20;
    zoomType zoomMode = zoomType::both;
    float zoomSensitivity = 0.5f;
    AssetPtr<AudioClip> sightsUpSnd, sightsDownSnd;

    /// Degrees by which strafing rolls the view.
    float sprintStrafeRoll = 2, walkStrafeRoll = 1;
    bool cameraIdleBob = true, cameraSwimBob = true;
    BobPose walkBob{0.11f, 0.075f, 0.0175f, 0.01f, 0.01f, 12};
    BobPose crouchBob{0.11f, 0.075f, 0.025f, 0.055f, 0.055f, 8};
    BobPose proneBob{0.25f, 0.075f, 0.04f, 0.03f, 0.1f, 8};
    BobPose zoomBob{0.016f, 0.0075f, 0.001f, 0.008f, 0.008f, 8};
    BobPose sprintBob{0.135f, 0.16f, 0.12f, 0.075f, 0.075f, 19};

    /// The weapon in hand, set by the inventory. `gun` is moved; `gunObj` has the lowering clips.
    Handle<Weapon> weapon;
    Handle<Transform> gun;
    Handle<Object> gunObj;
    /// Set by the weapon.
    bool reloading = false;
    /// Heights added to the weapon's pose while switching, while climbing and on landing.
    float switchMove = 0, climbMove = 0, jumpAmt = 0;
    /// How far the weapon lags behind a turn, to the right and up.
    float side = 0, raise = 0;
    /// The field of view that the camera is heading for.
    float nextFov = 75;

private:
    /// What the way of moving adds to the weapon's pose.
    struct Stance {
        Vec2 offset, breath;
        float sprintShift = 0;
        /// The head's bob is divided by this, and multiplied by the swing, to move the weapon.
        float bobDivisor = 96;
        Vec2 swing{1, 1};
    };

    void OnStart() override;
    void OnFrame() override;

    void MoveWeapon();
    void EaseFieldOfView();
    void ChooseStance();
    void StandStill();
    void Walk();
    void CarryLow();
    bool CarriesLow() const;
    bool Upright() const;
    bool AimsFirearm() const;
    bool SightsUp() const;
    bool SprintsAhead() const;
    float Lowered() const;
    float Lift() const;
    Vec2 WeaponBob() const;

    void PoseAtSights();
    void PoseAtHip();
    void BobAtHip(bool sprinting);
    void SetSightsUp(bool up);
    void EaseBobTowards(const BobPose& pose, float pace);
    void SettleBob();
    void ApplyBob(float vertical, float horizontal);

    Handle<FPSPlayer> player_;
    Handle<FPSRigidBodyWalker> walker_;
    Handle<VerticalBob> verticalBob_;
    Handle<HorizontalBob> horizontalBob_;
    Handle<SmoothMouseLook> look_;
    Handle<Camera> camera_, weaponCamera_;

    Stance stance_;
    BobPose bob_{0.075f, 0.075f, 0.1f, 0.125f, 0.125f, 12};
    bool sightsUp_ = false;
    Vec3 nextPos_, newPos_, dampVel_;
    /// How far the last shots have pushed the weapon back.
    float zPosRec_ = 0, recZDamp_ = 0;
    float dampFOV_ = 0;
};

}  // namespace quarry
