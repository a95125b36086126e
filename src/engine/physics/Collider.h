#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Transform.h"

namespace quarry {

class Mesh;
class Rigidbody;
struct Form;
struct Solid;

/// How a surface rubs and rebounds. Two surfaces use the geometric mean of their frictions, so that a frictionless
/// one slides on anything, and the greater of their bounces.
struct PhysicsMaterial : Asset {
    static constexpr std::string_view kFolder = "surfaces";

    float friction = 0.6f;
    /// The share of the impact speed that comes back, 0 to 1.
    float bounce = 0;
};

/// A shape that blocks, or as a trigger only notices. It belongs to the nearest `Rigidbody` on or above its object;
/// without one it is static, but may be moved. Sizes are in the object's own space, and scale with it.
/// A collider that is switched off or destroyed leaves without an exit call.
class Collider : public Component {
public:
    ~Collider() override;

    /// With none, the defaults of `PhysicsMaterial`.
    AssetPtr<PhysicsMaterial> material;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Resize(center_, center); }

    /// The box around it in the world, also while it is switched off.
    Bounds WorldBounds() const;
    Handle<Rigidbody> AttachedBody() const;

    /// Its geometry at the object's present scale.
    virtual Form ScaledForm() const = 0;

protected:
    Collider();

    template <class T>
    void Resize(T& measure, T value) {
        if (measure == value) return;
        measure = value;
        Reshape();
    }
    void Reshape();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnRearranged() override;

private:
    friend struct Solid;

    Vec3 center_;
    bool isTrigger_ = false;
    std::unique_ptr<Solid> solid_;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Resize(size_, size); }

    Form ScaledForm() const override;

private:
    Vec3 size_ = kOne;
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }

    Form ScaledForm() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }
    /// From tip to tip. The capsule is never shorter than a sphere of its radius.
    float Height() const { return height_; }
    void SetHeight(float height) { Resize(height_, height); }
    /// The axis that it lies along: 0 is x, 1 is y and 2 is z.
    int Direction() const { return direction_; }
    void SetDirection(int direction) { Resize(direction_, Clamp(direction, 0, 2)); }

    Form ScaledForm() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

/// The triangles of a mesh, or their convex hull. Two colliders that are not convex pass through each other.
class MeshCollider : public Collider {
public:
    /// With none, it uses the mesh of the object's `MeshFilter`. An empty mesh collides with nothing.
    const AssetPtr<Mesh>& SharedMesh() const { return mesh_; }
    /// Set it again after changing the mesh.
    void SetSharedMesh(AssetPtr<Mesh> mesh);

    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex) { Resize(convex_, convex); }

    Form ScaledForm() const override;

private:
    AssetPtr<Mesh> mesh_;
    bool convex_ = false;
};

struct ContactPoint {
    Vec3 point;
    /// From the other collider towards the one that is told: up, for a body on a floor.
    Vec3 normal;
};

/// What `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` are told. Sleeping bodies report no stay.
struct Collision {
    /// The other side; it may have no body.
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Handle<Collider> ownCollider;
    /// The other side's velocity less one's own, before the impact.
    Vec3 relativeVelocity;
    /// Empty only on exit.
    std::vector<ContactPoint> contacts;

    /// The other collider's own object.
    Object& object() const { return collider->object(); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace quarry
