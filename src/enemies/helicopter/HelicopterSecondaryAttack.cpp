/*
 * Flies a helicopter round a loop of points that travels with the player, while a routine drops
 * bombs at a fixed interval. StartAttack and StopAttack bracket a run, and
 * HelicopterStatesController calls both. OnStart must have fetched the player's transform before a
 * run begins, because StartAttack reads it at once.
 */
#include "enemies/helicopter/HelicopterSecondaryAttack.h"

#include <algorithm>

#include "core/IndexUtility.h"
#include "enemies/helicopter/HelicopterChase.h"
#include "enemies/helicopter/HelicopterSoundManager.h"
#include "enemies/vehicle/BulletPooling.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

/// It heads for the next point from this far off, which rounds the corners.
constexpr float kNearEnough = 5;

}  // namespace

REFLECT(HelicopterSecondaryAttack,
        CONFIGURED(eightMovementPoints, auxiliarParentTransform, bombInstantiators, rateToDropBombs),
        STATE(startSecondaryAttack, pointsCounter), OPERATIONS(StartAttack, StopAttack));

void HelicopterSecondaryAttack::OnStart() {
    playerTransform_ = Get<HelicopterChase>()->GetPlayerTransform();
}

void HelicopterSecondaryAttack::StartAttack() {
    // The parent moves to the player before it takes the points; the other way round, this move
    // would drag the whole loop along.
    auxiliarParentTransform->SetPosition(playerTransform_->Position());
    HandOver(eightMovementPoints, auxiliarParentTransform);
    HeadForPoint();
    startSecondaryAttack = true;
    bombing_ = Start(StartShooting());
}

void HelicopterSecondaryAttack::StopAttack() {
    startSecondaryAttack = false;
    Get<NavMeshAgent>()->Stop();
    SetPointsAsChildren();
    bombing_.Stop();
}

void HelicopterSecondaryAttack::OnFrame() {
    if (!startSecondaryAttack) return;
    if (Get<NavMeshAgent>()->RemainingDistance() <= kNearEnough) {
        pointsCounter = IndexUtility::Add(pointsCounter, eightMovementPoints);
        HeadForPoint();
    }
    auxiliarParentTransform->SetPosition(playerTransform_->Position());
}

void HelicopterSecondaryAttack::HeadForPoint() const {
    if (eightMovementPoints.empty()) return;
    // This is a snapshot: the point moves on with the player, but the destination stays until the
    // next call.
    Get<NavMeshAgent>()->SetDestination(eightMovementPoints.at(pointsCounter)->Position());
    Get<NavMeshAgent>()->Resume();
}

// Loops until StopAttack stops it. The first pair falls at once, so a run of 10 seconds at a rate
// of 3 drops pairs at 0, 3, 6 and 9 seconds.
Routine HelicopterSecondaryAttack::StartShooting() {
    for (;;) {
        DropBombs();
        Get<HelicopterSoundManager>()->PlayDroppingBombSound();
        co_await WaitForSeconds(rateToDropBombs);
        Get<HelicopterSoundManager>()->StopFxSound();
    }
}

void HelicopterSecondaryAttack::DropBombs() const {
    const std::size_t racks = std::min<std::size_t>(bombInstantiators.size(), 2);
    for (std::size_t rack = 0; rack < racks; ++rack) Get<BulletPooling>()->DropBomb(*bombInstantiators[rack]);
}

}  // namespace quarry
