#pragma once

#include "core/Ranges.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Animation;
class AudioClip;
class EnemyManager;
class EnemyStateMachine;
class EnemyWeapon;
class ExplosiveObject;
class NavMeshAgent;
class Renderer;
class Stats;

/// The settings and the state of an `Enemy`, without its behaviour.
class BaseEnemy : public quarry::Behaviour {
public:
    /// `Patrol` has no handlers: an enemy in it does nothing.
    enum class State { Init, Idle, Roam, Patrol, Follow, Attack, Dead };
    /// A human shoots; a spider blows itself up.
    enum class Type { Human, Spider };
    enum class BehaviourType { Idle, Roam };

    /// The three ranges are seconds, picked anew each time.
    struct Properties {
        /// Standing idle before it roams.
        FloatGroupRange moveRange{{1, 2, 3}};
        /// Attacking before it first turns after the target.
        FloatGroupRange lookRange{{1.5f, 2}};
        /// Between two attacks.
        FloatGroupRange attackRange{{0.5f, 1, 2}};
        Type type = Type::Human;
        LayerMask sightMask;

        bool operator==(const Properties&) const = default;
    };

    struct Behaviour {
        /// It may notice and chase the player at all.
        bool attack = true;
        /// Its attacks skip the shot.
        bool explode = false;
        BehaviourType type = BehaviourType::Idle;

        bool operator==(const Behaviour&) const = default;
    };

    struct Speed {
        float walk = 1;
        float run = 6;
        /// The share of the remaining turn that it makes in a second.
        float rotation = 5;

        bool operator==(const Speed&) const = default;
    };

    struct Audio {
        AssetPtr<AudioClip> deadClip;

        bool operator==(const Audio&) const = default;
    };

    struct Distance {
        /// It comes no closer than this.
        float stop = 2;
        float attack = 5;
        /// Only the level records read it.
        float follow = 20;
        /// How far it sees.
        float listen = 30;

        float pow2Stop() const { return stop * stop; }
        float pow2Attack() const { return attack * attack; }
        float pow2Follow() const { return follow * follow; }
        float pow2Listen() const { return listen * listen; }
        bool operator==(const Distance&) const = default;
    };

    struct Dependencies {
        Handle<Transform> eyePoint;
        /// A template whose `RemoveBody` names the pickup to drop.
        Handle<Object> ragdollPrefab;
        Handle<Animation> animation;
        Handle<NavMeshAgent> navigation;
        Handle<Stats> stats;
        Handle<EnemyWeapon> weapon;
        /// Set by the manager.
        Handle<EnemyManager> manager;
        Handle<ExplosiveObject> explosive;
        Handle<EnemyStateMachine> stateMachine;
        Handle<Renderer> renderer;

        /// What it is armed with does not count.
        bool operator==(const Dependencies& other) const;
    };

    Properties _properties;
    Behaviour _behaviour;
    Speed _speed;
    Audio _audio;
    Distance _distance;
    Dependencies _dependencies;

    State _state = State::Init;
    bool isFollowing = false;
    bool isAttacking = false;
    bool isRoaming = false;
    /// While attacking: the target has got far enough away to be chased again.
    bool onFollowRange = false;
    bool onAttackRange = false;

    Handle<Transform> target;
    Bounds targetBounds;
    /// The centre of its roaming.
    Vec3 spawnPoint;

    /// Its manager has told it whom to hunt.
    bool set() const { return target && targetBounds.Size() != kZero && _dependencies.manager; }
    Vec3 position() const { return transform().Position(); }
    Vec3 eyePointPosition() const { return _dependencies.eyePoint->Position(); }
    NavMeshAgent& navigation() const { return *_dependencies.navigation; }
    /// The first state that is playing, or the empty text.
    std::string CurrentAnimation() const;
};

}  // namespace quarry
