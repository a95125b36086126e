#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Leans the model of a flying vehicle, a degree a frame.
class FlyerTilts : public Behaviour {
public:
    /// The model; with none, nothing leans.
    Handle<Transform> helicopterTransform;
    float frontTiltDegrees = 20;
    float backTiltDegrees = 12;
    float sidesTiltDegrees = 12;

    void StartFrontTilt() { StartTilt("FrontTilt", kPitch, frontTiltDegrees); }
    void StartBackTilt() { StartTilt("BackTilt", kPitch, -backTiltDegrees); }
    void StartLeftTilt() { StartTilt("LeftTilt", kRoll, sidesTiltDegrees); }
    void StartRightTilt() { StartTilt("RightTilt", kRoll, -sidesTiltDegrees); }
    /// Brings it level again. A tilt that is under way carries on.
    void StopTilts();

private:
    /// Places in a vector of angles.
    static constexpr int kPitch = 0, kRoll = 2;

    void StartTilt(std::string_view name, int axis, float degrees);
    Routine Tilt(std::string_view name, int axis, float degrees);
    Routine ReturnToOriginalRotation();

    /// By axis, since the model was last level. An angle that no tilt caused is dropped at once.
    std::array<bool, 3> tilted_{};
};

class HelicopterAnimations : public FlyerTilts {
    void OnCreate() override;
};

/// Content and clips may also ask for a tilt by setting its flag.
class FlyingObjectAnimations : public FlyerTilts {
public:
    bool startFrontTilt = false;
    bool startBackTilt = false;
    bool startLeftTilt = false;
    bool startRightTilt = false;
    bool returnToOriginalRotation = false;

private:
    void OnFrame() override;
};

}  // namespace quarry
