#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The rule of the objects that live for a whole run: the first `candidate` becomes `instance` and is kept across
/// scene loads, and the object of any later one is destroyed. Returns whether this one stays.
template <class T>
bool KeepFirst(Handle<T>& instance, T& candidate) {
    if (instance) {
        Destroy(candidate.object());
        return false;
    }
    instance = candidate;
    candidate.object().KeepAcrossLoads();
    return true;
}

/// A base that holds the one instance of the class `T` that derives from it.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static bool Exists() { return bool(instance); }
    static Handle<T> I() { return instance; }

    virtual void SetInstance() { instance = dynamic_cast<T*>(this); }

protected:
    static inline Handle<T> instance;
};

}  // namespace quarry
