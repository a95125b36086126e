#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// A prop whose body hangs without gravity until anything hits or touches it.
class AppleFall : public Behaviour {
public:
    void ApplyDamage(float /*damage*/) { Drop(); }
    void OnCollisionEnter(const Collision&) override { Drop(); }

private:
    void Drop();
};

}  // namespace quarry
