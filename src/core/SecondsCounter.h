#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Counts whole real seconds, also while game time stands still. A long gap between two frames counts as one.
class SecondsCounter : public Behaviour {
public:
    int seconds = 0;

protected:
    Routine TimeCounter();
};

}  // namespace quarry
