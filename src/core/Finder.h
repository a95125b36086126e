#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// A scene's own list of components, looked up by exact class. The newest finder wins; without one the list is empty.
class Finder : public Behaviour {
public:
    /// An object in the list, which is how content fills it, stands for all its components.
    std::vector<Handle<Entity>> item;

    static bool Exists() { return bool(instance_); }
    static Handle<Finder> Instance() { return instance_; }
    /// The newest finder's list, or an empty one.
    static const std::vector<Handle<Entity>>& Item();

    template <class T>
    static Handle<T> Get() {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    static bool Contains() {
        return Find(typeid(T)) != nullptr;
    }

    /// Drops the dead entries, and appends `value` unless its class is there already.
    static void Add(Handle<Entity> value);
    static void Remove(Handle<Entity> value);
    static void Clear();

private:
    static Entity* Find(const std::type_info& type);

    void OnCreate() override;

    static inline Handle<Finder> instance_;
};

}  // namespace quarry
