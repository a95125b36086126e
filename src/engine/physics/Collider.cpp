/*
 * Turns colliders' settings into geometry and passes their changes on to the physics world.
 * Setters and transform callbacks go through `Note`, which speaks up only while the solid is
 * enabled; enabling and disabling add it to the world and remove it. Each `ScaledForm` builds the
 * scale into the geometry, which leaves only position and rotation to apply in the world.
 */
#include "engine/physics/Collider.h"

#include <glm/common.hpp>
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace quarry {
namespace {

void Note(Solid& solid, Solid::Change change) {
    if (solid.enabled) PhysicsWorld::Current().Note(solid, change);
}

}  // namespace

REFLECT(PhysicsMaterial, CONFIGURED(friction, bounce));
REFLECT(Collider, CONFIGURED(material), PROPERTY(isTrigger, IsTrigger, SetTrigger),
        PROPERTY_WITHIN(center, Center, SetCenter, -20000, 20000));
REFLECT(BoxCollider, BASE(Collider), PROPERTY_WITHIN(size, Size, SetSize, 0, 20000));
REFLECT(SphereCollider, BASE(Collider), PROPERTY_WITHIN(radius, Radius, SetRadius, 0, 20000));
REFLECT(CapsuleCollider, BASE(Collider), PROPERTY_WITHIN(radius, Radius, SetRadius, 0, 20000),
        PROPERTY_WITHIN(height, Height, SetHeight, 0, 20000), PROPERTY(direction, Direction, SetDirection));
REFLECT(MeshCollider, BASE(Collider), PROPERTY(mesh, SharedMesh, SetSharedMesh), PROPERTY(convex, IsConvex, SetConvex));

Collider::Collider() : solid_(std::make_unique<Solid>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(isTrigger_, isTrigger) != isTrigger) Note(*solid_, Solid::kRegrouped);
}

// While switched off, `Note` is silent, so the outdated shape is dropped here; `WorldBounds` then
// works from a fresh form.
void Collider::Reshape() {
    if (!solid_->enabled) solid_->shape.reset();
    Note(*solid_, Solid::kReshaped);
}

Bounds Collider::WorldBounds() const {
    if (solid_->enabled) PhysicsWorld::Synced();
    const bool made = solid_->enabled && solid_->shape;
    const Form fresh = made ? Form() : ScaledForm();
    const Form& form = made ? solid_->shape->Source() : fresh;

    const Affine toWorld = form.ToWorld(transform().Position(), transform().Rotation());
    if (form.kind != Form::Kind::Capsule) return toWorld.Around(form.LocalBounds());
    // The smallest half-size is the radius. Only the core is turned, and the radius added after:
    // half-sizes (0.5, 1, 0.5) laid along x give a core of (0.5, 0, 0) and a box of (2, 1, 1).
    const float radius = std::min({form.halfSize.x, form.halfSize.y, form.halfSize.z});
    return Bounds::Around(toWorld.origin, 2.f * (glm::abs(toWorld.Vector(form.halfSize - radius)) + radius));
}

Handle<Rigidbody> Collider::AttachedBody() const {
    // A disabled solid isn't in the world, so the body is looked up through the parents instead.
    if (!solid_->enabled) return GetInParents<Rigidbody>();
    PhysicsWorld::Synced();
    return solid_->body ? &solid_->body->rigidbody : nullptr;
}

void Collider::OnCreate() {
    transform().Watch(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*solid_);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*solid_);
}

void Collider::OnMoved() {
    Note(*solid_, Solid::kMoved);
}

void Collider::OnRearranged() {
    Note(*solid_, Solid::kRegrouped);
}

Form BoxCollider::ScaledForm() const {
    const Vec3 scale = transform().WorldScale();
    // A negative scale mirrors the centre, but half-sizes must stay positive.
    return {Form::Kind::Box, Center() * scale, glm::abs(size_ * scale) / 2.f};
}

Form SphereCollider::ScaledForm() const {
    const Vec3 scale = transform().WorldScale();
    const Vec3 radii = glm::abs(radius_ * scale);
    // A sphere stays round by taking the largest axis: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    // It is a capsule with a core of no length.
    return {Form::Kind::Capsule, Center() * scale, Vec3(std::max({radii.x, radii.y, radii.z}))};
}

Form CapsuleCollider::ScaledForm() const {
    const Vec3 scale = transform().WorldScale();
    const Vec3 radii = glm::abs(radius_ * scale);
    // The radius follows the larger scale of the two axes across. An upright capsule of radius 0.5
    // and height 2 at scale (2, 1, 1) gets radius 1 and half-height 1, a sphere.
    Vec3 halfSize(std::max(radii[(direction_ + 1) % 3], radii[(direction_ + 2) % 3]));
    halfSize[direction_] = std::max(std::abs(height_ * scale[direction_]) / 2, halfSize[direction_]);
    return {Form::Kind::Capsule, Center() * scale, halfSize};
}

// Reshapes even for the same mesh, because its vertices may have changed.
void MeshCollider::SetSharedMesh(AssetPtr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}

Form MeshCollider::ScaledForm() const {
    const Vec3 scale = transform().WorldScale();
    Form form{convex_ ? Form::Kind::Hull : Form::Kind::Triangles, Center() * scale};
    const Handle<MeshFilter> filter = Get<MeshFilter>();
    const AssetPtr<Mesh>& mesh = !mesh_ && filter ? filter->mesh : mesh_;
    if (!mesh) return form;

    form.vertices = mesh->Vertices();
    for (Vec3& vertex : form.vertices) vertex *= scale;
    form.indices = mesh->Triangles();
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // Mirroring on one or three axes turns triangles inside out. Reversing the whole list flips
    // each one, (0, 1, 2) to (2, 1, 0), and also reverses the order of the triangles.
    if (mirrored) std::ranges::reverse(form.indices);
    return form;
}

}  // namespace quarry
