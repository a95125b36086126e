#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The base of effects, notices and pooled things that switch their own object off when their time is up.
class SelfHiding : public Behaviour {
protected:
    Routine HideAfter(float seconds) {
        co_await WaitForSeconds(seconds);
        object().SetActive(false);
    }
};

}  // namespace quarry
