/*
 * Supplies the senses and actions that the state machine draws on: noticing the target, attacking,
 * turning, choosing roam points and playing clips. A routine looks for the target at intervals and
 * sets isFollowing, which the machine's transitions turn into a chase. Attacks run as a routine
 * guarded by isAttacking and report their end through a callback. After OnStart, the code here
 * leaves _state to the machine and reacts to damage and death through events of Stats.
 */
#include "enemies/roamer/Enemy.h"

#include <algorithm>

#include "enemies/FigureClips.h"
#include "enemies/RemoveBody.h"
#include "enemies/Stats.h"
#include "enemies/Targets.h"
#include "enemies/guns/EnemyWeapon.h"
#include "enemies/roamer/EnemyManager.h"
#include "enemies/roamer/EnemyStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "level/CubePickupManager.h"
#include "services/BalanceCentral.h"
#include "weapons/Pickups.h"

namespace quarry {

REFLECT(Enemy, BASE(BaseEnemy), OPERATIONS(OriginalSetFollow, SetFollow, Dead), AMOUNT_OPERATIONS(Damage));

namespace {

// Start and Stop find the sight routine by this name, so both must use the same one.
constexpr std::string_view kSightRoutine = "SetFollowByDistance";
constexpr float kLookInterval = 0.5f;
constexpr float kRoamRadius = 5;
constexpr int kRoamAttempts = 5;

}  // namespace

void Enemy::OnCreate() {
    if (_dependencies.animation) PrepareFigureClips(*_dependencies.animation);
    navigation().speed = _speed.walk;
}

void Enemy::OnEnable() {
    if (_dependencies.stats) _dependencies.stats->onDamage.Listen(this, &Enemy::OnDamage);
}

void Enemy::OnStart() {
    spawnPoint = position();
    _state = State::Init;
    // Marks Init as not yet entered, so that the machine runs its entry step.
    _dependencies.stateMachine->enter = true;
    flash_.Add(_dependencies.renderer);
    if (const Handle<Stats> stats = _dependencies.stats) {
        stats->onDamageTaken().Listen(this, &Enemy::Damage);
        stats->onNoMoreHealth().Listen(this, &Enemy::Dead);
    }
}

void Enemy::OnDisable() {
    StopLooking();
    if (_dependencies.stats) _dependencies.stats->onDamage.Forget(this);
}

void Enemy::StartLooking() {
    StopLooking();  // or a roamer would gain a routine each time it came to rest
    Start(kSightRoutine, SetFollowByDistance());
}

void Enemy::StopLooking() {
    Stop(kSightRoutine);
}

// Looks at once and then every half second, and ends as soon as the enemy follows. Idle_Enter
// starts it again after a chase.
Routine Enemy::SetFollowByDistance() {
    while (MayFollow() && !isFollowing) {
        OriginalSetFollow();
        co_await WaitForSeconds(kLookInterval);
    }
}

void Enemy::OriginalSetFollow() {
    if (MayFollow() && !isFollowing) isFollowing = SeesTarget();
}

// The squared distance is tested first, which spares the raycast for a target out of range: with
// the default of 30, one at exactly 30 is already too far. The ray must then meet the player, so
// anything else in the mask that it hits first hides the target.
bool Enemy::SeesTarget() const {
    if (SqrLength(target->Position() - position()) >= _distance.pow2Listen()) return false;
    const Vec3 eye = eyePointPosition();
    return IsPlayer(Physics::Raycast(eye, target->Position() - eye, _distance.listen, _properties.sightMask));
}

// Needs no sight of the target, unlike OriginalSetFollow.
void Enemy::SetFollow() {
    if (MayFollow()) isFollowing = true;
}

void Enemy::Attack(Callback<> onAttackOver) {
    // While a sequence runs, a further request is dropped along with its callback.
    if (!isAttacking) Start(AttackSequence(std::move(onAttackOver)));
}

Routine Enemy::AttackSequence(Callback<> onAttackOver) {
    const Handle<Animation> animation = _dependencies.animation;
    const auto length = [&](std::string_view name) { return animation ? animation->State(name).Length() : 0; };

    isAttacking = true;
    if (animation) animation->CrossFade(AnimationName::Aim, kFigureFade);
    // Fires halfway through the aiming clip, so a clip of 1 second delays the shot by 0.5. Without
    // an animation the length is 0.
    co_await WaitForSeconds(length(AnimationName::Aim) / 2);

    if (!_behaviour.explode) {
        _dependencies.weapon->Fire();
        if (animation) animation->Play(AnimationName::Fire);
        co_await WaitForSeconds(length(AnimationName::Fire));
    }
    // Cleared before the callback, so that the callback finds the enemy ready for another attack.
    isAttacking = false;
    onAttackOver();
}

// Leaves the object in place; the machine destroys it on entering State::Dead.
void Enemy::Dead() {
    PlayClipAtPoint(_audio.deadClip, position());
    if (const Handle<EnemyManager> manager = _dependencies.manager; manager && manager->cubeManager) {
        const Handle<Renderer> body = _dependencies.renderer;
        manager->cubeManager->SpawnBlocks(position() + kUp, body ? body->OwnMaterial() : nullptr);
    }
    DropPickup();
}

void Enemy::DropPickup() const {
    // The prefab is only read here, to learn which pickup to spawn.
    const auto remains = _dependencies.ragdollPrefab ? _dependencies.ragdollPrefab->Get<RemoveBody>() : nullptr;
    if (!remains || !remains->GunPickup) return;
    const auto pickup = Spawn(remains->GunPickup, position() + kUp * 1.5f, remains->GunPickup->transform().Rotation());

    const auto ammo = pickup->Get<AmmoPickupC17>();
    const auto balance = BalanceCentral::Instance();
    // However far the server lowers the share, a drop never takes bullets away.
    if (ammo && balance) ammo->ammoToAdd = std::max(RaisedByPercent(ammo->ammoToAdd, balance->GetAmmoDrops()), 0);
}

// Returns the angle from before this frame's turn, so callers that test it see the turn's effect a
// frame later. With a rotation of 5 and a frame of 0.02 seconds, it covers a tenth of the way,
// from 90 degrees to 81.
float Enemy::Rotate(Vec3 targetDelta) {
    const float angle = Angle(targetDelta, transform().Forward());
    if (angle != 0) {
        transform().SetRotation(
            Slerp(transform().Rotation(), LookRotation(targetDelta), Time::Delta() * _speed.rotation));
    }
    return angle;
}

// Points are drawn around the spawn point and not the present position, so repeated roaming does
// not drift away. Each is moved onto the mesh if some lies within the square of the agent's
// height, 4 for a height of 2. After kRoamAttempts misses the result is empty, and Idle_Update
// falls back on the current position.
std::optional<Vec3> Enemy::RandomPoint() const {
    const float searchDistance = navigation().height * navigation().height;
    for (int attempt = 0; attempt < kRoamAttempts; ++attempt) {
        const Vec3 nearby = spawnPoint + Random().InsideUnitSphere() * kRoamRadius;
        if (const auto onMesh = NavMesh::SamplePosition(nearby, searchDistance)) return onMesh;
    }
    return std::nullopt;
}

// Only a human blends between clips. For a spider the fade is ignored, and Idle stops its
// animation instead of playing a clip.
void Enemy::PlayAnimationByType(std::string_view name, float fade) {
    const Handle<Animation> animation = _dependencies.animation;
    if (!animation) return;
    if (_properties.type == Type::Human) {
        animation->CrossFade(name, fade);
    } else if (name == AnimationName::Idle) {
        animation->Stop();
    } else {
        animation->Play(name);
    }
}

}  // namespace quarry
