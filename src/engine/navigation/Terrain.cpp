/*
 * Copies the colliders of an object tree into one list of world-space triangles for a bake. Gather
 * walks the tree and picks the colliders, and Add turns each into triangles, either its own or
 * those of its box. Upright boxes are also noted as blocks, and the farthest vertex is tracked
 * along the way.
 */
#include "engine/navigation/Terrain.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Form.h"
#include "engine/physics/Rigidbody.h"

namespace quarry {

void Terrain::Gather(const Object& object, LayerMask layers) {
    if (!object.ActiveSelf()) return;
    // Things that move are left out together with everything below them.
    if (object.Get<Rigidbody>() || object.Get<NavMeshAgent>() || object.Get<CharacterController>()) return;
    for (const Handle<Collider>& collider : object.GetAll<Collider>()) {
        // A layer that is not wanted drops only this object's colliders; its children are still
        // visited.
        if (layers.Has(object.Layer()) && collider->Enabled() && !collider->IsTrigger()) Add(*collider);
    }
    for (const Transform* child : object.transform().ChildrenInPlace()) Gather(child->object(), layers);
}

void Terrain::Add(const Collider& collider) {
    const Form form = collider.ScaledForm();
    if (!form.IsFinite()) return;
    const Affine toWorld = form.ToWorld(collider.transform().Position(), collider.transform().Rotation());
    const std::size_t first = vertices.size();
    // Round things are walked around as the boxes that hold them.
    form.IsMesh() ? AddTriangles(toWorld, form.vertices, form.indices) : AddBox(toWorld, form.halfSize);

    for (std::size_t at = first; at < vertices.size(); ++at) {
        if (const float distance = Length(vertices[at]); !(distance <= farthest)) {
            farthest = distance;
            farthestObject = collider.object().Name();
        }
    }
}

void Terrain::AddBox(const Affine& toWorld, Vec3 halfSize) {
    // Corners 0 to 3 are the bottom and 4 to 7 the top. The triangles wind so that they face
    // outwards; turned round, the top would not count as walkable.
    static const std::vector<int> kFaces{0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                                         1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    std::vector<Vec3> corners;
    for (float y : {-1.f, 1.f}) {
        for (Vec3 sign : {Vec3(-1, y, -1), Vec3(1, y, -1), Vec3(1, y, 1), Vec3(-1, y, 1)})
            corners.push_back(sign * halfSize);
    }
    AddTriangles(toWorld, corners, kFaces);

    // Taken after AddTriangles, because growing the vector may move its contents.
    const Vec3* placed = &vertices[vertices.size() - corners.size()];
    if (toWorld.y.y > 0.999f) blocks.push_back({{placed[0], placed[1], placed[2], placed[3]}, placed[4].y});
}

void Terrain::AddTriangles(const Affine& toWorld, const std::vector<Vec3>& corners, const std::vector<int>& triangles) {
    const int first = static_cast<int>(vertices.size());
    for (Vec3 corner : corners) vertices.push_back(toWorld.Point(corner));
    // Each shape counts its corners from 0, so after a first box, corner 0 of the second becomes
    // index 8.
    for (int index : triangles) indices.push_back(first + index);
}

}  // namespace quarry
