#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The pain overlay: whenever its object is switched on, its image fades away and the object goes off again.
class BloodController : public Behaviour {
public:
    /// The share of the remaining opacity lost in a second.
    float FadeRate = 3;

    void ResetFade();

private:
    void OnFrame() override;
    void OnDisable() override { ResetFade(); }
};

}  // namespace quarry
