/*
 * Looks up the handlers for the enemy's current state and runs those that exist in the order
 * enter, update, transition and, if the state has changed, exit.
 */
#include "enemies/roamer/EnemyStateMachine.h"

#include "enemies/roamer/Enemy.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(EnemyStateMachine, BASE(BaseEnemyStateMachine));

namespace {

using Machine = BaseEnemyStateMachine;
using Handler = void (Machine::*)();

struct Handlers {
    Handler enter = nullptr, update = nullptr, transition = nullptr, exit = nullptr;
};

Handlers HandlersOf(Enemy::State state) {
    using enum Enemy::State;
    switch (state) {
        case Init: return {&Machine::Init_Enter};
        case Idle: return {&Machine::Idle_Enter, &Machine::Idle_Update, &Machine::Idle_Transition};
        case Roam: return {&Machine::Roam_Enter, &Machine::Roam_Update, &Machine::Roam_Transition, &Machine::Roam_Exit};
        case Follow:
            return {&Machine::Follow_Enter, &Machine::Follow_Update, &Machine::Follow_Transition,
                    &Machine::Follow_Exit};
        case Attack:
            return {&Machine::Attack_Enter, &Machine::Attack_Update, &Machine::Attack_Transition,
                    &Machine::Attack_Exit};
        case Dead: return {&Machine::Dead_Enter};
        case Patrol: break;
    }
    // Patrol has no handlers, so an enemy in it is left alone until other code changes its state.
    return {};
}

}  // namespace

void EnemyStateMachine::Run() {
    if (!enemy) return;

    // The state is read once, so the whole call belongs to it even if a handler changes `_state`
    // midway. Going from Roam to Follow, this call still ends with Roam_Exit, and Follow_Enter
    // waits for the next one.
    const Enemy::State state = enemy->_state;
    const Handlers handlers = HandlersOf(state);
    const auto take = [this](Handler step) {
        if (step) (this->*step)();
    };

    if (std::exchange(enter, false)) take(handlers.enter);
    take(handlers.update);
    take(handlers.transition);
    if (enemy->_state != state) {
        take(handlers.exit);
        enter = true;
    }
}

}  // namespace quarry
