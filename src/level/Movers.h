#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Goes back and forth for ever, overshooting each end by at most one frame's step.
class Mover : public Behaviour {
public:
    /// Units for each sixtieth of a second.
    float speed = 1;
    /// 1 or -1.
    float direction = 1;

protected:
    /// This frame's step along `course`, the way that `direction` says.
    void Step(Vec3 course);
};

/// Rides between the height that it starts at and that of a marker below.
class MovingElevator : public Mover {
public:
    Handle<Transform> pointB;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Above the marker, so that it still holds after the world has been recentred.
    float travel_ = 0;
};

/// Slides along the diagonal on which x falls as z rises, between the z of two markers.
class MovingPlatform : public Mover {
public:
    Handle<Transform> pointA, pointB;

private:
    void OnFrame() override;
};

/// Grows and shrinks, by one unit of scale in `ScaleTime` seconds. A mirrored object stays mirrored.
class PingPongScaler : public Behaviour {
public:
    float MaxSize = 2;
    float ScaleTime = 1;
    bool isScaling = true;
    /// Its depth stays 1.
    bool bIs2DObject = false;
    /// Without this, it shrinks to the width that it starts with.
    bool customMinSize = false;
    float customMin = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    float minSize_ = 1;
    Vec2 mirror_{1, 1};
};

}  // namespace quarry
