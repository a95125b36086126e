#pragma once

#include "engine/content/Range.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace quarry {

enum class Space { Self, World };

/// Where an object is, and its place in the tree. Poses that are not finite are refused with an error.
class Transform final : public Component {
public:
    /// What content may give each number of a local position and scale. Nothing farther out can be baked into the
    /// navigation mesh, and a larger scale would carry its children as far.
    static constexpr Range kContentPosition{-20'000, 20'000};
    static constexpr Range kContentScale{-10'000, 10'000};

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalAngles() const { return EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return ToWorld().origin; }
    Quat Rotation() const;
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    /// The scale along the object's own axes; approximate below a turned child of an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 angles, Space space = Space::Self);
    /// Does nothing when `point` is where it stands.
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Affine& ToWorld() const {
        if (stale_) Refresh();
        return toWorld_;
    }
    Vec3 TransformPoint(Vec3 local) const { return ToWorld().Point(local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const { return ToWorld().Inverse().Point(world); }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    Handle<Transform> Parent() const { return parent_; }
    Transform& Root();
    /// An empty `parent` makes it a root. `keep` says which of its poses stays as it is.
    void SetParent(Handle<Transform> parent, Space keep = Space::World);
    /// True for itself too.
    bool IsBelow(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    Handle<Transform> Child(int index) const;
    /// The child at a path such as "Arm/Hand", active or not.
    Handle<Transform> Find(std::string_view path) const;
    /// A snapshot, so the loop over it may rearrange them.
    std::vector<Handle<Transform>> Children() const { return {children_.begin(), children_.end()}; }
    /// For loops that change nothing in the tree.
    const std::vector<Transform*>& ChildrenInPlace() const { return children_; }

    int SiblingIndex() const;

    /// Has `OnMoved` called on a component of this object from now on.
    void Watch(Component& watcher);

private:
    friend class Object;
    friend class SceneBuilder;
    friend class World;

    void Refresh() const;
    void Invalidate();
    void Link(Transform* parent);
    bool Accepts(bool finite) const;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = kOne;

    mutable Affine toWorld_;
    mutable Quat rotation_;
    mutable bool stale_ = true;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Handle<Component>> watchers_;
};

}  // namespace quarry
