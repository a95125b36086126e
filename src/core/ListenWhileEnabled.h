#pragma once

#include "engine/scene/Event.h"

namespace quarry {

/// Has `owner` answer `event` for as long as it lives, except while it is switched off. Call it once, in `OnCreate`.
template <class Owner, class... Args>
void ListenWhileEnabled(Event<Args...>& event, Owner* owner, void (Owner::*answer)(Args...)) {
    event.Listen(owner, [owner, answer](Args... args) {
        if (owner->Running()) (owner->*answer)(args...);
    });
}

}  // namespace quarry
