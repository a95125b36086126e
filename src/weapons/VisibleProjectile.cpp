#include "weapons/VisibleProjectile.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(VisibleProjectile, STATE(target, step));

void VisibleProjectile::OnCreate() {
    Start(Fly());
}

Routine VisibleProjectile::Fly() {
    const Vec3 start = transform().Position();
    const float distance = Distance(start, target);
    const Handle<Transform> looks = transform().Child(0);
    const Quat heading = LookRotation(target - start - muzzleOffset);

    for (float flown = 0; flown < distance; flown += Length(step)) {
        // The looks stay one step behind, so that they are first seen at the muzzle and never beyond the target.
        const Vec3 seen = Lerp(start + muzzleOffset, target, flown / distance);
        transform().Translate(step);
        if (looks) looks->SetPose(seen, heading);
        co_await NextFrame();
    }

    ShowImpact();
    Destroy(object());
}

void VisibleProjectile::ShowImpact() const {
    if (impactObj) Destroy(Spawn(impactObj, target), impactDuration);
}

}  // namespace quarry
