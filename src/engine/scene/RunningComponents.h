#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quarry {

/// The enabled components of a class on active objects. The pointers are good until the end of the frame.
template <class T>
std::vector<T*> RunningComponents() {
    std::vector<T*> running;
    SearchClass(ClassOf(typeid(T)), [&](Component& component) {
        if (component.Enabled()) running.push_back(static_cast<T*>(&component));
        return false;
    });
    return running;
}

}  // namespace quarry
