#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Flies a helicopter after the player.
class HelicopterChase : public Behaviour {
public:
    /// What its sight can meet.
    LayerMask layerMask;

    bool startChasing = false;

    void StartChasing();
    void StopChasing();

private:
    void OnStart() override;
    void OnFrame() override;

    void ChasePlayer() const;

    Handle<Transform> player_;
};

}  // namespace quarry
