#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "voxel/Voxel.h"

namespace Kubrix {

/// Inactive copies of `prefab` below `manager`, each by its component `T`.
template <class T>
std::vector<Handle<T>> MakePool(const Handle<Object>& prefab, int size, const Component& manager) {
    std::vector<Handle<T>> pool;
    for (int i = 0; i < size; ++i) {
        Object& member = *Spawn(prefab, manager.transform());
        member.SetActive(false);
        pool.push_back(member.Get<T>());
    }
    return pool;
}

/// Empty when all are in use.
template <class T>
Handle<T> FirstIdle(const std::vector<Handle<T>>& pool) {
    for (const Handle<T>& member : pool) {
        if (!member->object().ActiveSelf()) return member;
    }
    return nullptr;
}

}  // namespace Kubrix
