#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class BoxCollider;

/// Switches a ledge's trigger on again when anything enters this one.
class EdgeClimbTriggerActivate : public Behaviour {
public:
    Handle<BoxCollider> triggerToActivate;

    void OnTriggerEnter(Collider&) override;
};

/// Makes the calls that the scene binds whenever something with a tag enters.
class OnTriggerEnterMessage : public Behaviour {
public:
    std::string targetTag;
    Event<> action;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace quarry
