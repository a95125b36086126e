#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace quarry {

/// One aspect of an object. Every concrete class has a `REFLECT` in its .cpp file.
/// The constructor knows no object yet and must not touch the scene: that is what `OnCreate` is for.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: true from `OnEnable` until `OnDisable`.
    bool Running() const { return running_; }

    template <class T>
    Handle<T> Get() const {
        return object_->Get<T>();
    }
    template <class T>
    Handle<T> GetInChildren(Include include = Include::Active) const {
        return object_->GetInChildren<T>(include);
    }
    template <class T>
    Handle<T> GetInParents() const {
        return object_->GetInParents<T>();
    }

protected:
    Component() = default;

    /// When the object first becomes active, also on a disabled component. All configured fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    /// While its scene is built but not yet open: may return slow work, which a background load does on a worker
    /// before it opens the scene. The work must own all that it touches.
    virtual std::function<void()> OnPrepare() { return {}; }

    /// After `Transform::Watch`: the world pose or scale has changed since it was last read. Only take a note here.
    virtual void OnMoved() {}
    /// While running: the object or a parent of it has a new parent, or the object a new layer.
    virtual void OnRearranged() {}

private:
    friend class Object;
    friend class SceneLoader;
    friend class Transform;
    friend class World;

    /// The engine's own bookkeeping, done just before `OnEnable` and when the object is switched off or destroyed.
    virtual void JoinFrame() {}
    virtual void LeaveScene() {}

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool dying_ = false;
};

/// Calls into a component. An exception is logged once, with class, object and `call`, and goes no further.
void Guarded(const Entity& callee, std::string_view call, FunctionRef<void()> body);

/// Calls `notify` on each component of `object` that is a `T`, guarded, and whatever they destroy meanwhile.
template <class T>
void Notify(const Object& object, std::string_view call, FunctionRef<void(std::type_identity_t<T>&)> notify) {
    for (const Handle<T>& receiver : object.GetAll<T>()) {
        if (receiver) Guarded(dynamic_cast<const Entity&>(*receiver), call, [&] { notify(*receiver); });
    }
}

}  // namespace quarry
