#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// A flyer's bullets, bombs and explosions, all made when the level starts. The templates are stored inactive, and
/// each copy comes back by switching itself off.
class BulletPooling : public Behaviour {
public:
    Handle<Object> helicopterBullet;
    int bulletPoolNumber = 0;
    Handle<Object> helicopterBomb;
    int bombPoolNumber = 0;
    Handle<Object> explosion;
    int explosionPoolNumber = 0;

    /// Each gives the first idle copy, or none.
    Handle<Object> GetBullet() const { return FirstIdle(bulletList); }
    Handle<Object> GetBomb() const { return FirstIdle(bombList); }
    Handle<Object> GetExplosion() const { return FirstIdle(explosionList); }

    /// Each starts an idle copy at the pose of `from`. When all are in use, nothing happens.
    void FireBullet(const Transform& from) const { Launch(GetBullet(), from); }
    void DropBomb(const Transform& from) const { Launch(GetBomb(), from); }
    void ShowExplosion(const Transform& from) const { Launch(GetExplosion(), from); }

    using Pool = std::vector<Handle<Object>>;
    Pool bulletList, bombList, explosionList;

private:
    void OnStart() override;

    Pool MakePool(const Handle<Object>& original, int size);
    static Handle<Object> FirstIdle(const Pool& pool);
    static void Launch(const Handle<Object>& copy, const Transform& from);
};

}  // namespace quarry
