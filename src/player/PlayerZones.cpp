/*
 * Trigger volumes that act on whatever stands in them: water, ladders, ledges, and zones that
 * hurt, kill or heal. OfPlayer filters the colliders, so most zones ignore everything but the
 * player, while DamageZone also accepts soldiers. Water, ladders and ledges steer the walker by
 * setting its state during contact and clearing it on exit. The damage and healing zones keep
 * their own timers, as contact is reported far more often than they should act.
 */
#include "player/PlayerZones.h"

#include "core/Layers.h"
#include "enemies/CharacterDamage.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Environment.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"

namespace quarry {
namespace {

/// How far the top of the body may stick out of the water for it to swim, and to count as below the surface.
constexpr float kSwimFreeboard = 0.6f;
constexpr float kSubmergedFreeboard = 0.5f;
constexpr float kEyeDepth = 0.02f;

/// The player's component of that class when `collider` is the player's body; otherwise none.
template <class T>
Handle<T> OfPlayer(const Collider& collider) {
    // The tag is tested first, so other objects are never searched for the component.
    return collider.object().Tag() == Tag::Player ? collider.Get<T>() : nullptr;
}

}  // namespace

REFLECT(WaterZone, CONFIGURED(splashSound, underwaterColor, underwaterFogDensity));
REFLECT(Ladder, CONFIGURED(playClimbingAudio));
REFLECT(EdgeClimbTrigger, CONFIGURED(upwardPullForce));
REFLECT(DamageZone, AMOUNTS(damage), CONFIGURED(delay));
REFLECT(InstantDeathCollider);
REFLECT(HealZone, AMOUNTS(heal), CONFIGURED(delay, hasALimit, limit, removeAfterUse));

void WaterZone::OnTriggerEnter(Collider& other) {
    if (const auto player = OfPlayer<FPSPlayer>(other)) player->Say(splashSound);
    // Sets the water state at once instead of waiting for the first stay.
    OnTriggerStay(other);
}

void WaterZone::OnTriggerStay(Collider& other) {
    const auto walker = OfPlayer<FPSRigidBodyWalker>(other);
    if (!walker) return;

    const float surface = Get<Collider>()->WorldBounds().max.y;
    // How far the body's top rises above the surface. With the surface at 10 and the top at 10.55
    // it is 0.55: the player swims but is not yet below water. Diving depends on the camera
    // instead, which must be at 9.98 or lower.
    const float freeboard = other.WorldBounds().max.y - surface;
    const bool swims = freeboard <= kSwimFreeboard;
    const bool dives = walker->CameraObj->transform().Position().y <= surface - kEyeDepth;
    // Both start times are stamped before the flags are overwritten below, because only the old
    // flags show that swimming or diving has just begun.
    if (swims && !walker->swimming) walker->swimStartTime = Time::Now();
    if (dives && !walker->holdingBreath) walker->diveStartTime = Time::Now();

    walker->inWater = true;
    walker->swimming = swims;
    walker->belowWater = freeboard <= kSubmergedFreeboard;
    walker->holdingBreath = dives;
    ShowUnderwater(dives);
}

void WaterZone::OnTriggerExit(Collider& other) {
    const auto walker = OfPlayer<FPSRigidBodyWalker>(other);
    if (!walker) return;
    walker->inWater = walker->swimming = walker->belowWater = walker->holdingBreath = false;
    walker->canWaterJump = true;
    // Leaving must bring back the outer fog, since no further stay will do it.
    ShowUnderwater(false);
}

void WaterZone::ShowUnderwater(bool underwater) {
    // A saved fog means that the underwater one is showing. Repeated calls stop here; without
    // this, a second dive call would save the underwater fog as the one to return to.
    if (underwater == fogAbove_.has_value()) return;
    const auto environment = Environment::Current();
    if (!environment) return;

    const Fog next = underwater ? Fog{true, underwaterColor, underwaterFogDensity} : *fogAbove_;
    // Swaps the new fog in and collects the old one in the same step.
    const Fog last{std::exchange(environment->fog, next.on), std::exchange(environment->fogColor, next.color),
                   std::exchange(environment->fogDensity, next.density)};
    fogAbove_ = underwater ? std::optional(last) : std::nullopt;
}

void Ladder::OnTriggerStay(Collider& other) {
    const auto walker = OfPlayer<FPSRigidBodyWalker>(other);
    if (!walker) return;
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
    // Crouching while hardly moving forward or back on the ladder clears the crouch.
    if (std::abs(walker->inputY) < 0.1f && other.Get<InputControl>()->crouchHold) walker->crouchState = false;
}

void Ladder::OnTriggerExit(Collider& other) {
    const auto walker = OfPlayer<FPSRigidBodyWalker>(other);
    if (!walker) return;
    walker->climbing = walker->noClimbingSfx = walker->jumpBtn = false;
    // Lies a quarter of a second in the future.
    walker->landStartTime = Time::Now() + 0.25f;
}

void EdgeClimbTrigger::OnTriggerStay(Collider& other) {
    if (const auto walker = OfPlayer<FPSRigidBodyWalker>(other)) walker->PullUp(upwardPullForce);
}

void EdgeClimbTrigger::OnTriggerExit(Collider& other) {
    const auto walker = OfPlayer<FPSRigidBodyWalker>(other);
    if (!walker) return;
    walker->climbing = walker->noClimbingSfx = false;
    // Runs only when the player leaves, so another body passing through does not use the ledge up.
    Get<Collider>()->SetEnabled(false);
}

void DamageZone::OnTriggerStay(Collider& other) {
    // One timer serves all bodies: whoever is hurt first makes the others wait for the delay too.
    if (Time::Now() <= nextDamageTime_) return;
    const auto soldier = other.object().Layer() == Layer::Characters ? other.Get<CharacterDamage>() : nullptr;
    if (const auto player = OfPlayer<FPSPlayer>(other)) {
        // The player takes whole points, so 1.75 counts as 1; soldiers take the exact value.
        player->ApplyDamage(TruncateToInt(damage));
    } else if (soldier) {
        soldier->ApplyDamage(damage, kZero, transform().Position());
    } else {
        // Returns without restarting the timer, so a stray object cannot delay the next hit.
        return;
    }
    nextDamageTime_ = Time::Now() + delay;
}

void InstantDeathCollider::OnTriggerEnter(Collider& other) {
    if (const auto player = OfPlayer<FPSPlayer>(other)) {
        // With a maximum of 100 this is 101, enough to take full health below zero. It still
        // passes through ApplyDamage, so invincibility and a worn suit apply.
        player->ApplyDamage(TruncateToInt(player->maximumHitPoints + 1));
    }
}

void HealZone::OnTriggerStay(Collider& other) {
    const auto player = OfPlayer<FPSPlayer>(other);
    if (!player) return;

    if (hasALimit) {
        // Recorded once and kept, so leaving and coming back does not raise the ceiling.
        if (!hitPointsAtStart_) hitPointsAtStart_ = player->hitPoints;
        // Entering with 30 and a limit of 50 gives 80; entering with 70 gives 100 if that is the
        // maximum.
        const float ceiling = std::min(*hitPointsAtStart_ + limit, player->maximumHitPoints);
        limitReached_ = limitReached_ || player->hitPoints >= ceiling;
        if (limitReached_) {
            player->hitPoints = ceiling;
            if (removeAfterUse) Destroy(object());
            return;
        }
    }
    if (Time::Now() <= healTime_) return;
    player->HealPlayer(heal);
    healTime_ = Time::Now() + delay;
}

}  // namespace quarry
