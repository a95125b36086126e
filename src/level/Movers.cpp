#include "level/Movers.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Mover, CONFIGURED(speed, direction));
REFLECT(MovingElevator, BASE(Mover), CONFIGURED(pointB));
REFLECT(MovingPlatform, BASE(Mover), CONFIGURED(pointA, pointB));
REFLECT(PingPongScaler, CONFIGURED(MaxSize, ScaleTime, isScaling, bIs2DObject, customMinSize, customMin));

void Mover::Shuttle(float progress, float lowest, float highest, Vec3 course) {
    if (progress > highest) {
        direction = -1;
    } else if (progress < lowest) {
        direction = 1;
    }
    transform().Translate(course * (Time::Delta() * 60 * direction * speed), Space::World);
}

void MovingElevator::OnStart() {
    travel_ = transform().Position().y - pointB->Position().y;
}

void MovingElevator::OnFrame() {
    Shuttle(transform().Position().y - pointB->Position().y, 0, travel_, kUp);
}

void MovingPlatform::OnFrame() {
    Shuttle(transform().Position().z, pointA->Position().z, pointB->Position().z, kLeft + kForward);
}

void PingPongScaler::OnStart() {
    const Vec3 scale = transform().LocalScale();
    mirror_ = {Sign(scale.x), Sign(scale.y)};
    minSize_ = customMinSize ? customMin : std::abs(scale.x);
}

void PingPongScaler::OnFrame() {
    if (!isScaling) return;
    const float size = minSize_ + PingPong(Time::Now() / ScaleTime, MaxSize - minSize_);
    transform().SetLocalScale({mirror_ * size, bIs2DObject ? 1 : size});
}

}  // namespace quarry
