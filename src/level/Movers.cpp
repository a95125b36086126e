/*
 * Moves elevators and platforms between two ends and pulses an object's scale. The movers only
 * flip `direction` once they are past an end, and `Step` does the moving.
 */
#include "level/Movers.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Mover, CONFIGURED(speed, direction));
REFLECT(MovingElevator, BASE(Mover), CONFIGURED(pointB));
REFLECT(MovingPlatform, BASE(Mover), CONFIGURED(pointA, pointB));
REFLECT(PingPongScaler, CONFIGURED(MaxSize, ScaleTime, isScaling, bIs2DObject, customMinSize, customMin));

void Mover::Step(Vec3 course) {
    // The factor 60 makes the pace independent of the frame rate: at speed 0.1, a frame of 0.02
    // seconds moves 0.02 * 60 * 0.1 = 0.12 units.
    transform().Translate(course * (Time::Delta() * 60 * direction * speed), Space::World);
}

void MovingElevator::OnStart() {
    travel_ = transform().Position().y - pointB->Position().y;
}

void MovingElevator::OnFrame() {
    const float height = transform().Position().y - pointB->Position().y;
    if (height > travel_) {
        direction = -1;
    } else if (height < 0) {
        direction = 1;
    }
    Step(kUp);
}

void MovingPlatform::OnFrame() {
    // With its markers the wrong way round, it jitters at `pointA`.
    const float z = transform().Position().z;
    if (z < pointA->Position().z) {
        direction = 1;
    } else if (z > pointB->Position().z) {
        direction = -1;
    }
    Step(kLeft + kForward);
}

void PingPongScaler::OnStart() {
    const Vec3 scale = transform().LocalScale();
    mirror_ = {Sign(scale.x), Sign(scale.y)};
    // The size is kept without its sign, which `mirror_` puts back: a width of -2 gives 2 and -1.
    minSize_ = customMinSize ? customMin : std::abs(scale.x);
}

void PingPongScaler::OnFrame() {
    if (!isScaling) return;
    // From 1 to 2 with a `ScaleTime` of 1, the size is 1.5 after half a second, 2 after one, and
    // 1.5 again after one and a half.
    const float size = minSize_ + PingPong(Time::Now() / ScaleTime, MaxSize - minSize_);
    transform().SetLocalScale({mirror_ * size, bIs2DObject ? 1 : size});
}

}  // namespace quarry
