#pragma once

#include "engine/scene/Object.h"

namespace Kubrix {

/// Makes `manager` the instance of its class. A latecomer destroys its own object instead, and gets false.
template <class T>
bool BecomeInstance(T& manager) {
    if (T::Instance) {
        quarry::Destroy(manager.object());
        return false;
    }
    T::Instance = manager;
    return true;
}

}  // namespace Kubrix
