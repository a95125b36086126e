/*
 * Builds Bullet shapes from forms, and finds how deeply two placed shapes overlap or how far one
 * can travel before it touches the other. `Overlap` and `FirstTouch` choose the method by the
 * kinds of shape. Rays have direct tests against boxes and meshes, and the rest comes down to
 * `ConvexGap`, with a mesh handed over triangle by triangle. An `Approach` is in world space, its
 * normal pointing from the obstacle towards the other shape. Its distance is negative for an
 * overlap, but for a sweep it is the way travelled.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/base/FunctionRef.h"

namespace quarry {
namespace {

/// Edges are rounded by this much, which keeps resting shapes out of the slow and rough penetration solver.
constexpr double kEdgeMargin = 0.005;
// The least half size that a shape is given, so that flat forms keep some thickness.
constexpr double kThinnest = 1e-4;
constexpr double kTouching = 1e-6;

// The margin lies within the given size and takes at most half of the thinnest side: a half size
// of 0.004 gets 0.002, and one of 0.5 gets the full 0.005.
std::unique_ptr<btCollisionShape> MakeBox(const btVector3& halfSize) {
    auto box = std::make_unique<btBoxShape>(halfSize);
    box->setMargin(std::min(kEdgeMargin, halfSize[halfSize.minAxis()] / 2));
    return box;
}

// The longest axis gives the direction and the shortest the radius. Bullet's length runs between
// the centers of the caps, so half sizes of (0.5, 1, 0.5) make a radius of 0.5 and a length of 1.
// With next to no length left, a sphere does.
std::unique_ptr<btCollisionShape> MakeCapsule(const btVector3& halfSize) {
    const int axis = halfSize.maxAxis();
    const double radius = halfSize[halfSize.minAxis()];
    const double length = 2 * (halfSize[axis] - radius);
    if (length < kThinnest) return std::make_unique<btSphereShape>(radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == 1) return std::make_unique<btCapsuleShape>(radius, length);
    return std::make_unique<btCapsuleShapeZ>(radius, length);
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& vertices) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounds, which would otherwise be worked out for every point. They are
    // computed once at the end, after the margin that they include is set.
    for (Vec3 vertex : vertices) hull->addPoint(ToBullet(vertex), false);
    hull->optimizeConvexHull();
    hull->setMargin(kEdgeMargin);
    hull->recalcLocalAabb();
    return hull;
}

const btConvexShape& Convex(const Placed& placed) {
    return static_cast<const btConvexShape&>(placed.shape);
}

/// Bullet's tree searches are not const, though they change nothing.
btBvhTriangleMeshShape& Triangles(const Placed& placed) {
    return const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(placed.shape));
}

/// Hands on each triangle of a mesh as a convex shape.
class EachTriangle : public btTriangleCallback {
public:
    EachTriangle(const Placed& mesh, FunctionRef<void(const Placed&)> visit) : pose_(mesh.pose), visit_(visit) {}

    // The corners are in the mesh's space, so the triangle takes the mesh's pose. It lives only
    // for the length of the visit, and a visitor must not keep a reference to it.
    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit_({triangle, pose_});
    }

private:
    const btTransform& pose_;
    FunctionRef<void(const Placed&)> visit_;
};

// The first search measures between the shapes without their margins, which are then subtracted.
// Two spheres of radius 0.5 are points with a margin to it, so with centers 0.8 apart the distance
// is -0.2. Only where these cores meet does the slower penetration search run, on the full shapes.
// The point returned lies on the obstacle's surface.
Approach ConvexGap(const Placed& shape, const Placed& obstacle) {
    const btConvexShape &a = Convex(shape), &b = Convex(obstacle);
    const btVector3 guess = shape.pose.getOrigin() - obstacle.pose.getOrigin();
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a, shape.pose, &b, obstacle.pose, guess, result)) {
        const btVector3 across = result.witnesses[0] - result.witnesses[1];
        if (const double apart = across.length(); apart > kTouching) {
            const btVector3 normal = across / apart;
            return {apart - a.getMargin() - b.getMargin(), result.witnesses[1] + normal * b.getMargin(), normal};
        }
    }
    if (btGjkEpaSolver2::Penetration(&a, shape.pose, &b, obstacle.pose, guess, result)) {
        const btVector3 out = result.witnesses[1] - result.witnesses[0];
        if (const double depth = out.length(); depth > kTouching) return {-depth, result.witnesses[1], out / depth};
    }
    // Neither search gave a direction, so the way out is taken to be up. The depth is at least
    // twice `kTouching`, enough for `Overlap` to count it.
    return {-std::max(a.getMargin() + b.getMargin(), 2 * kTouching), shape.pose.getOrigin(), {0, 1, 0}};
}

/// The gap between convex shapes is a convex function of the way travelled, so Newton's steps never overshoot.
std::optional<Approach> SweepConvex(const Sweep& sweep, const Placed& obstacle) {
    constexpr int kMostSteps = 40;
    constexpr double kGrazing = 1e-7;
    double travelled = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        const Placed mover{sweep.mover.shape, Shifted(sweep.mover.pose, sweep.direction * travelled)};
        const Approach near = ConvexGap(mover, obstacle);
        const double gap = near.distance - sweep.clearance;
        const double closing = -near.normal.dot(sweep.direction);
        // A mover that slides along the obstacle or leaves it will not touch it. One that starts
        // inside is let go unless the sweep is `blockedFromStart`. Only the first step asks this,
        // as a slight overlap later on is the touch being looked for.
        if (closing < kGrazing || (step == 0 && gap < -kTouching && !sweep.blockedFromStart)) break;
        if (gap <= kTouching) return Approach{travelled, near.point, near.normal};
        // The gap divided by the speed of closing: a gap of 3 takes 3 head on, but 6 when only
        // half of the motion goes towards the obstacle.
        travelled += gap / closing;
        if (travelled > sweep.range) break;
    }
    return std::nullopt;
}

// The sweep is a copy because each touch shortens its range. After touches at 5 and then 3, a
// triangle at 4 is out of range, so the last touch recorded is the nearest.
std::optional<Approach> SweepTriangles(Sweep sweep, const Placed& mesh) {
    const btTransform start = mesh.pose.inverseTimes(sweep.mover.pose);
    // A vector times a basis applies the transpose, which for a rotation is the inverse, and so
    // turns the direction from world to mesh space.
    const btVector3 end = start.getOrigin() + sweep.direction * mesh.pose.getBasis() * sweep.range;
    btVector3 min, max;
    // The box is taken with the mover's rotation but at the origin, since the search carries it
    // along the path itself. The padding brings in triangles that are within the clearance without
    // being hit.
    sweep.mover.shape.getAabb(btTransform(start.getBasis()), min, max);
    const btVector3 padding = btVector3(1, 1, 1) * std::max(sweep.clearance, 0.0);

    std::optional<Approach> first;
    const auto visit = [&](const Placed& triangle) {
        if (const auto touch = SweepConvex(sweep, triangle)) {
            first = touch;
            sweep.range = touch->distance;
        }
    };
    EachTriangle callback(mesh, visit);
    Triangles(mesh).performConvexcast(&callback, start.getOrigin(), end, min - padding, max + padding);
    return first;
}

std::optional<Approach> RayHit(const Sweep& ray, double distance, const btVector3& normal) {
    return Approach{distance, ray.mover.pose.getOrigin() + ray.direction * distance, normal};
}

std::optional<Approach> RayAtBox(const Sweep& ray, const Placed& box) {
    const btVector3 half = static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin();
    const btVector3 direction = ray.direction * box.pose.getBasis();
    const auto [enter, leave, axis] = CrossBox(box.pose.invXform(ray.mover.pose.getOrigin()), direction, -half, half);
    // A ray that starts inside the box has a negative entry and does not hit it, though a start
    // within `kTouching` of the surface counts as a hit at 0. The normal is that of the face
    // entered, against the ray.
    if (enter > leave || enter < -kTouching || enter > ray.range) return std::nullopt;
    return RayHit(ray, std::max(enter, 0.0), box.pose.getBasis().getColumn(axis) * (direction[axis] > 0 ? -1 : 1));
}

std::optional<Approach> RayAtTriangles(const Sweep& ray, const Placed& mesh) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
            normal = faceNormal;
            // Bullet shortens the ray to the fraction returned, so later reports can only be
            // nearer and the last normal kept belongs to the nearest hit. A normal still at zero
            // means no hit. Triangles seen from behind are passed over.
            return fraction;
        }
        btVector3 normal{0, 0, 0};
    };
    const btVector3 from = mesh.pose.invXform(ray.mover.pose.getOrigin());
    const btVector3 to = from + ray.direction * mesh.pose.getBasis() * ray.range;
    Nearest nearest(from, to, btTriangleRaycastCallback::kF_FilterBackfaces);
    Triangles(mesh).performRaycast(&nearest, from, to);
    if (nearest.normal.isZero()) return std::nullopt;
    return RayHit(ray, nearest.m_hitFraction * ray.range, mesh.pose.getBasis() * nearest.normal);
}

}  // namespace

Shape::Shape(Form form) : form_(std::move(form)) {
    const Bounds bounds = form_.LocalBounds();
    middle_ = ToBullet(bounds.Center());
    halfSize_ = ToBullet(bounds.Size()) / 2;
    // A flat form of size (2, 0, 2) gets half sizes of (1, 0.0001, 1).
    halfSize_.setMax({kThinnest, kThinnest, kThinnest});
    switch (form_.kind) {
        case Form::Kind::Box: bullet_ = MakeBox(halfSize_); break;
        case Form::Kind::Capsule: bullet_ = MakeCapsule(halfSize_); break;
        case Form::Kind::Hull: bullet_ = MakeHull(form_.vertices); break;
        case Form::Kind::Triangles: bullet_ = MakeTriangles(); break;
    }
}

Shape::~Shape() = default;

// Bullet reads the vertices and indices where they are, without copying them. `form_` and
// `triangles_` must therefore stay alive and unmoved for as long as the shape is in use.
std::unique_ptr<btCollisionShape> Shape::MakeTriangles() {
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(form_.indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(form_.indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(form_.vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(form_.vertices.data());
    mesh.m_vertexStride = sizeof(Vec3);
    mesh.m_vertexType = PHY_FLOAT;
    triangles_ = std::make_unique<btTriangleIndexVertexArray>();
    triangles_->addIndexedMesh(mesh);
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

// Narrows the stretch of the line that lies between the box's faces, axis by axis. From (-3, 0, 0)
// along x, a box from -1 to 1 is entered at 2 and left at 4, on axis 0. An entry beyond the exit
// means a miss, and a negative entry means that the box is around or behind the origin.
Crossing CrossBox(const btVector3& origin, const btVector3& direction, const btVector3& min, const btVector3& max) {
    Crossing crossing{-kInfinity, kInfinity, 0};
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these faces either misses or is not limited by them. Dividing by zero
        // could give no number for an origin exactly on a face.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return {kInfinity, -kInfinity, axis};
            continue;
        }
        const double a = (min[axis] - origin[axis]) / direction[axis];
        const double b = (max[axis] - origin[axis]) / direction[axis];
        if (std::min(a, b) > crossing.enter) crossing = {std::min(a, b), crossing.leave, axis};
        crossing.leave = std::min(crossing.leave, std::max(a, b));
    }
    return crossing;
}

std::optional<Approach> Overlap(const Placed& shape, const Placed& obstacle) {
    // The steps below need a convex first shape, so a mesh changes places with its obstacle and
    // the normal is turned back afterwards. Two meshes are never reported as overlapping.
    if (shape.shape.isConcave()) {
        if (obstacle.shape.isConcave()) return std::nullopt;
        auto reversed = Overlap(obstacle, shape);
        if (reversed) reversed->normal = -reversed->normal;
        return reversed;
    }

    std::optional<Approach> deepest;
    const auto visit = [&](const Placed& piece) {
        const Approach near = ConvexGap(shape, piece);
        // The first limit is `-kTouching`, so shapes that merely touch do not overlap. After that
        // only a deeper piece replaces the one found.
        if (near.distance < (deepest ? deepest->distance : -kTouching)) deepest = near;
    };
    if (obstacle.shape.isConvex()) {
        visit(obstacle);
    } else {
        btVector3 min, max;
        shape.shape.getAabb(obstacle.pose.inverseTimes(shape.pose), min, max);
        EachTriangle callback(obstacle, visit);
        Triangles(obstacle).processAllTriangles(&callback, min, max);
    }
    return deepest;
}

std::optional<Approach> FirstTouch(const Sweep& sweep, const Placed& obstacle) {
    const btCollisionShape& mover = sweep.mover.shape;
    // Bullet keeps a sphere's radius as its margin, so a sphere without a margin is a point and
    // its sweep a ray. The direct ray tests take no account of `clearance` or `blockedFromStart`.
    // Any other mover has to be convex.
    const bool isRay = mover.getShapeType() == SPHERE_SHAPE_PROXYTYPE && mover.getMargin() == 0;
    if (obstacle.shape.isConcave()) return isRay ? RayAtTriangles(sweep, obstacle) : SweepTriangles(sweep, obstacle);
    if (isRay && obstacle.shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return RayAtBox(sweep, obstacle);
    return SweepConvex(sweep, obstacle);
}

}  // namespace quarry
