/*
 * Registers the settings and state of BaseEnemy for reflection, and holds its comparison of
 * dependencies and its lookup of the playing animation.
 */
#include "enemies/roamer/BaseEnemy.h"

#include <tuple>

#include "enemies/Stats.h"
#include "enemies/guns/EnemyWeapon.h"
#include "enemies/roamer/EnemyManager.h"
#include "enemies/roamer/EnemyStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "level/ExplosiveObject.h"

namespace quarry {

REFLECT_ENUM(BaseEnemy::State, Init, Idle, Roam, Patrol, Follow, Attack, Dead);
REFLECT_ENUM(BaseEnemy::Type, Human, Spider);
REFLECT_ENUM(BaseEnemy::BehaviourType, Idle, Roam);

REFLECT(BaseEnemy::Properties, CONFIGURED(moveRange, lookRange, attackRange, type, sightMask));
REFLECT(BaseEnemy::Behaviour, CONFIGURED(attack, explode, type));
REFLECT(BaseEnemy::Speed, CONFIGURED(walk, run, rotation));
REFLECT(BaseEnemy::Audio, CONFIGURED(deadClip));
REFLECT(BaseEnemy::Distance, CONFIGURED(stop, attack, follow, listen));
// The manager is left out, as it is assigned at run time and not configured.
REFLECT(BaseEnemy::Dependencies,
        CONFIGURED(eyePoint, ragdollPrefab, animation, navigation, stats, weapon, explosive, stateMachine, renderer));
REFLECT(BaseEnemy, CONFIGURED(_properties, _behaviour, _speed, _audio, _distance, _dependencies),
        STATE(_state, isFollowing, isAttacking, isRoaming, target, set, CurrentAnimation));

// Unlike the defaulted comparisons of the other settings, this one lists its members by hand, so a
// new dependency counts only once it is added to the tuple. The lambda gives both sides the same
// list, and std::tie compares references without copying the handles.
bool BaseEnemy::Dependencies::operator==(const Dependencies& other) const {
    const auto parts = [](const Dependencies& d) {
        return std::tie(d.eyePoint, d.ragdollPrefab, d.animation, d.navigation, d.stats, d.manager, d.stateMachine,
                        d.renderer);
    };
    return parts(*this) == parts(other);
}

// The text is empty both without an animation component and when nothing plays. If several states
// play at once, their order in States() decides.
std::string BaseEnemy::CurrentAnimation() const {
    if (!_dependencies.animation) return "";
    for (const AnimationState& state : _dependencies.animation->States()) {
        if (state.IsPlaying()) return state.Name();
    }
    return "";
}

}  // namespace quarry
