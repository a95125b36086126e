/*
 * Reacts to colliders that enter: one trigger enables another for whatever comes, the other raises
 * its event only for the configured tag.
 */
#include "level/LevelTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(EdgeClimbTriggerActivate, CONFIGURED(triggerToActivate));
REFLECT(OnTriggerEnterMessage, CONFIGURED(targetTag, action));

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider&) {
    triggerToActivate->SetEnabled(true);
}

void OnTriggerEnterMessage::OnTriggerEnter(Collider& other) {
    if (other.object().Tag() == targetTag) action.Raise();
}

}  // namespace quarry
