#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Clears a dead body away after a while, and leaves its gun lying.
class RemoveBody : public Behaviour {
public:
    float bodyStayTime = 15;
    /// On a template, the pickup that dying enemies copy.
    Handle<Object> GunPickup;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float startTime_ = 0;
};

}  // namespace quarry
