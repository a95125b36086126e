#pragma once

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

    /// The tilts begun since the model was last level. They say which way the return turns; an angle that none of
    /// them explains is dropped at once.
    bool frontTilt = false, backTilt = false, leftTilt = false, rightTilt = false;

    void StartFrontTilt() { StartTilt("FrontTilt", kPitch, frontTiltDegrees, &FlyerTilts::frontTilt); }
    /// It holds the heading and the roll that it began with.
    void StartBackTilt() { StartTilt("BackTilt", kPitch, -backTiltDegrees, &FlyerTilts::backTilt); }
    void StartLeftTilt() { StartTilt("LeftTilt", kRoll, sidesTiltDegrees, &FlyerTilts::leftTilt); }
    void StartRightTilt() { StartTilt("RightTilt", kRoll, -sidesTiltDegrees, &FlyerTilts::rightTilt); }
    /// Brings it level again. A tilt that is under way carries on.
    void StopTilts();

private:
    /// Places in a vector of angles.
    static constexpr int kPitch = 0, kRoll = 2;

    void StartTilt(std::string_view name, int axis, float degrees, bool FlyerTilts::*tilted);
    Routine Tilt(std::string_view name, int axis, float degrees, bool FlyerTilts::*tilted);
    Routine ReturnToOriginalRotation();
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
