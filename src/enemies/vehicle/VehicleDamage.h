#pragma once

#include "enemies/RedFlash.h"

namespace quarry {

/// A vehicle's hit points, on the object that has its colliders. They do not follow the difficulty.
class VehicleDamage : public Behaviour {
public:
    float health = 1000;
    /// Raised once, by the killing hit.
    Event<> onDestroyed;

    void ApplyDamage(int damage);

protected:
    virtual int DamageFactor() const { return 1; }
    virtual void Flash() { flash_.Play(*this); }
    /// Called once, however many pellets land in that frame.
    virtual void Die() {}

    RedFlash flash_;

private:
    bool dead_ = false;
};

}  // namespace quarry
