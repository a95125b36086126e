#include "enemies/vehicle/BulletPooling.h"

#include "enemies/helicopter/HelicopterBullet.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(BulletPooling,
        CONFIGURED(helicopterBullet, bulletPoolNumber, helicopterBomb, bombPoolNumber, explosion, explosionPoolNumber),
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
        if (const auto bullet = pool.back()->Get<HelicopterBullet>()) bullet->bulletPooling = this;
    }
    return pool;
}

void BulletPooling::Launch(const Pool& pool, const Transform& from) {
    const auto idle = std::ranges::find_if(pool, [](const Handle<Object>& copy) { return copy && !copy->Active(); });
    if (idle == pool.end()) return;
    (*idle)->transform().SetPose(from.Position(), from.Rotation());
    (*idle)->SetActive(true);
}

}  // namespace quarry
