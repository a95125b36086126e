/*
 * Fills three pools at the start and then reuses their copies, so that firing creates nothing.
 * Being inactive is the only mark of a free copy: `FirstIdle` looks for it, and `Launch` ends it
 * by switching the copy on.
 */
#include "enemies/vehicle/BulletPooling.h"

#include "enemies/helicopter/HelicopterBullet.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(BulletPooling, CONFIGURED(helicopterBullet), WITHIN(bulletPoolNumber, 0, 160), CONFIGURED(helicopterBomb),
        WITHIN(bombPoolNumber, 0, 96), CONFIGURED(explosion), WITHIN(explosionPoolNumber, 0, 96),
        STATE(bulletList, bombList, explosionList));

void BulletPooling::OnStart() {
    bulletList = MakePool(helicopterBullet, bulletPoolNumber);
    bombList = MakePool(helicopterBomb, bombPoolNumber);
    explosionList = MakePool(explosion, explosionPoolNumber);
}

BulletPooling::Pool BulletPooling::MakePool(const Handle<Object>& original, int size) {
    Pool pool;
    for (int i = 0; i < size; ++i) {
        pool.push_back(Spawn(original));
        // Copies without this component, whichever pool they belong to, are simply left unlinked.
        if (const auto bullet = pool.back()->Get<HelicopterBullet>()) bullet->bulletPooling = this;
    }
    return pool;
}

Handle<Object> BulletPooling::FirstIdle(const Pool& pool) {
    // Nothing is reserved here, so two requests with no activation between them give the same
    // copy. Handles that have become empty are skipped.
    const auto idle = std::ranges::find_if(pool, [](const Handle<Object>& copy) { return copy && !copy->Active(); });
    return idle == pool.end() ? Handle<Object>() : *idle;
}

void BulletPooling::Launch(const Handle<Object>& copy, const Transform& from) {
    if (!copy) return;
    // The pose comes first, so that whatever runs on activation already finds the copy in its new
    // place.
    copy->transform().SetPose(from.Position(), from.Rotation());
    copy->SetActive(true);
}

}  // namespace quarry
