/*
 * Holds a local pose and works out the world pose only when it is read. Setters change local
 * values and call Invalidate, which marks the subtree stale and tells watchers; a later read runs
 * Refresh, parents first. World-space setters convert through the parent and end in the local
 * ones, so the checks there cover both.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace quarry {

REFLECT(Transform, STATE_AS(localPosition, &Self::LocalPosition, &Self::SetLocalPosition),
        STATE_AS(localAngles, &Self::LocalAngles, &Self::SetLocalAngles),
        STATE_AS(localScale, &Self::LocalScale, &Self::SetLocalScale), STATE(ChildCount));

bool Transform::Accepts(bool finite) const {
    if (!finite) Log::Error("\"{}\" was given a pose that is not a number", object().Name());
    return finite;
}

void Transform::SetLocalPosition(Vec3 position) {
    // An unchanged value returns early and disturbs no watcher. NaN equals nothing, so it always
    // gets as far as Accepts, which keeps the old pose.
    if (position == localPosition_ || !Accepts(IsFinite(position))) return;
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_ || !Accepts(IsFinite(rotation))) return;
    // A rotation already close to unit length is stored exactly as given; one with a squared
    // length of 4 is normalized.
    localRotation_ = std::abs(Dot(rotation, rotation) - 1) < 1e-6f ? rotation : Normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_ || !Accepts(IsFinite(scale))) return;
    localScale_ = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    if (stale_) Refresh();
    return rotation_;
}

Vec3 Transform::WorldScale() const {
    if (!parent_) {
        // Left stale, this transform would return early from the next Invalidate, and its watchers
        // would miss that move.
        ToWorld();  // reading it counts as having seen the move
        return localScale_;
    }
    const Affine& space = ToWorld();
    // Measures each world axis along the matching unit axis of the rotation. Unrotated, with
    // parent scale 2 and local scale 3, x gives (6, 0, 0) · (1, 0, 0) = 6.
    return {Dot(space.x, Right()), Dot(space.y, Up()), Dot(space.z, Forward())};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 angles, Space space) {
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes, on the left about the
        // world's.
        SetLocalRotation(localRotation_ * Euler(angles));
    } else {
        SetRotation(Euler(angles) * Rotation());
    }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalize(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Transform::Refresh() const {
    toWorld_ = {localRotation_ * kRight * localScale_.x, localRotation_ * kUp * localScale_.y,
                localRotation_ * kForward * localScale_.z, localPosition_};
    rotation_ = localRotation_;
    if (parent_) {
        toWorld_ = parent_->ToWorld() * toWorld_;
        // The parent's rotation_ can be read directly only because ToWorld has just brought the
        // parent up to date.
        rotation_ = parent_->rotation_ * rotation_;
    }
    stale_ = false;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already, and its watchers have been told.
    if (std::exchange(stale_, true)) return;
    // Watchers are told after the flag is set, so one that reads this pose in OnMoved gets the new
    // one.
    for (const Handle<Component>& watcher : watchers_) {
        if (watcher) watcher->OnMoved();
    }
    for (Transform* child : children_) child->Invalidate();
}

void Transform::Watch(Component& watcher) {
    // Drops dead watchers along with an earlier entry for this one, so each is told once per move.
    std::erase_if(watchers_, [&](const Handle<Component>& other) { return !other || other == watcher; });
    watchers_.emplace_back(watcher);
}

Transform& Transform::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Transform::IsBelow(const Transform& ancestor) const {
    // A transform counts as below itself, which lets SetParent refuse itself and its descendants
    // with one test.
    return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

void Transform::Link(Transform* parent) {
    // Must come before unlinking, while Root still leads to the old tree.
    object().scene_ = Root().object().scene_;  // which only counts while it is a root itself
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

void Transform::SetParent(Handle<Transform> parent, Space keep) {
    // An empty handle makes this a root.
    if (parent.Find() == parent_ || object().dying_) return;
    if (parent && parent->IsBelow(*this)) return Log::Error("\"{}\" cannot become its own descendant", object().Name());
    if (parent && parent->object().dying_) return;

    // Read before Link, while the old parent still applies. Reading also clears the stale flag, so
    // that Invalidate below reaches the watchers and children.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Link(parent.Find());
    Invalidate();
    if (keep == Space::World) {
        SetPose(position, rotation);
        // The rotation has to be set first, as WorldScale depends on it. Going from no parent at
        // scale 6 to a parent of scale 2, WorldScale reads 12, and 6 * (6 / 12) gives a local
        // scale of 3. A zero scale can make the result infinite or NaN, and then the local scale
        // stays.
        const Vec3 localScale = localScale_ * (scale / WorldScale());
        if (IsFinite(localScale)) SetLocalScale(localScale);
    }

    World& world = Run::Get<World>();
    // The world is told only once links and pose are final.
    world.Reconcile(object());
    world.Rearranged(object());
}

Handle<Transform> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->object().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A miss goes on to the next child of the same name: for "Arm/Hand" with two children
        // called Arm, the second is searched if the first has no Hand.
        if (const Handle<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    // Every root gives 0, so the index does not tell roots apart.
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

}  // namespace quarry
