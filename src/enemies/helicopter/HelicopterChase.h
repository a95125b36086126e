#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Flies a helicopter after the player.
class HelicopterChase : public Behaviour {
public:
    /// Whom the whole helicopter hunts; with none, the player.
    Handle<Transform> playerTransform;
    /// What its sight can meet.
    LayerMask layerMask;

    bool startChasing = false;

    Handle<Transform> GetPlayerTransform() const;
    void StartChasing();
    void StopChasing();

private:
    void OnStart() override { playerTransform = GetPlayerTransform(); }
    void OnFrame() override;

    void ChasePlayer() const;
};

}  // namespace quarry
