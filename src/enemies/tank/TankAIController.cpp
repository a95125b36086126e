/*
 * Acts out, frame by frame, the state held by the `TankStateController` on the same object, by
 * turning it into calls on the idle, movement and turret components. The state controller comes
 * first, so a state it picks is carried out in the same frame. The engine has one source, and
 * `TankMovement` switches its sound through `PlayEngine` too.
 */
#include "enemies/tank/TankAIController.h"

#include "enemies/tank/AttackController.h"
#include "enemies/tank/TankDamaged.h"
#include "enemies/tank/TankIdle.h"
#include "enemies/tank/TankMovement.h"
#include "enemies/tank/TankStateController.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "level/CubePickupManager.h"

namespace quarry {

REFLECT(TankAIController, CONFIGURED(audioFX, idleSound, CubeManager));

void TankAIController::OnStart() {
    idleSound->loop = true;
    PlayEngine(EngineIdle);
}

void TankAIController::OnFrame() {
    using enum TankStateController::AIStates;
    TankStateController& states = *Get<TankStateController>();
    AttackController& turret = *Get<AttackController>();

    switch (states.myAIState) {
        case _Initialized: states.myAIState = _Idle; break;
        case _Idle:
            Get<TankIdle>()->IsAIIdle();
            turret.StopTurretSound();
            turret.SetLostFalse();
            break;
        // `ChooseByDistance` picks this state and firing only when there is a player, since having
        // none counts as infinitely far.
        case _Attacking:
            turret.IsAiming(states.player->Position());
            Get<TankMovement>()->IsMoving(states.player);
            turret.SetLostFalse();
            break;
        case _Firing:
            turret.IsAiming(states.player->Position());
            turret.FireProjectile(states.player->Position());
            PlayEngine(EngineIdle);
            break;
        case _Searching:
            Get<TankIdle>()->IsAISearching();
            // Zero lets it drive right up to the last known position, not halt at the stand-off
            // distance kept while attacking.
            Get<NavMeshAgent>()->stoppingDistance = 0;
            break;
        case _Damaged: break;
        case _Death: Burst(); break;
    }
}

void TankAIController::PlayEngine(Sound sound) const {
    // `TankMovement` asks for its sound every frame, and starting it anew each time would keep the
    // clip at its beginning.
    if (idleSound->clip == audioFX[sound] && idleSound->IsPlaying()) return;
    idleSound->clip = audioFX[sound];
    idleSound->Play();
}

/// The wreck sheds cubes in every frame until it is gone, so it must not while a popup holds the clock.
void TankAIController::Burst() const {
    if (Time::Delta() <= 0) return;
    const Handle<Renderer> hull = Get<TankDamaged>()->tankRenderer;
    BurstIntoCubes(transform().Position() + kUp, hull ? hull->OwnMaterial() : nullptr, CubeManager);
}

}  // namespace quarry
