/*
 * Stores the vertex arrays and sub-meshes, and builds the shared cube and quad. Vertices must be
 * set before triangles, whose indexes are checked against them. Each change takes a new revision.
 * The setters do not derive normals, so RecalculateNormals has to run once vertices and triangles
 * are in place.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Revision.h"

namespace quarry {
namespace {

Mesh PlainBox(Vec3 size) {
    MeshBuilder builder;
    for (const BoxFace& face : kBoxFaces) builder.AddFace({.size = size}, face, {});
    Mesh mesh;
    builder.Build(mesh);
    return mesh;
}

}  // namespace

const Mesh& Mesh::Cube() {
    // Built on the first call and then kept, so draw lists can borrow its address.
    static const Mesh cube = PlainBox(kOne);
    return cube;
}

const Mesh& Mesh::Quad() {
    static const Mesh quad = PlainBox({1, 1, 0});
    return quad;
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const SubMesh& subMesh : subMeshes_) all.insert(all.end(), subMesh.triangles.begin(), subMesh.triangles.end());
    return all;
}

void Mesh::Clear() {
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    subMeshes_.clear();
    // Comes with empty bounds and a new revision, so neither needs resetting here.
    SetVertices({});
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    // Old indexes could point past the end: going from 8 vertices to 4, index 7 would name
    // nothing. With as many vertices or more, they all stay valid.
    if (vertices.size() < vertices_.size()) subMeshes_.clear();
    vertices_ = std::move(vertices);
    bounds_ = {};
    for (const Vec3& vertex : vertices_) bounds_.Include(vertex);
    revision_ = NextRevision();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    revision_ = NextRevision();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    revision_ = NextRevision();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    std::vector<SubMesh> only(1);
    only.front().triangles = std::move(triangles);
    SetSubMeshes(std::move(only));
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    // Everything is checked before anything is stored, so a throw leaves the mesh as it was.
    for (const SubMesh& subMesh : subMeshes) {
        if (subMesh.triangles.size() % 3 != 0) throw std::invalid_argument("a mesh's last triangle is incomplete");
        for (int index : subMesh.triangles) {
            if (index < 0 || index >= std::ssize(vertices_)) throw std::out_of_range("a triangle names no vertex");
        }
    }
    subMeshes_ = std::move(subMeshes);
    revision_ = NextRevision();
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), kZero);
    for (const SubMesh& subMesh : subMeshes_) {
        for (std::size_t i = 0; i < subMesh.triangles.size(); i += 3) {
            const int p = subMesh.triangles[i], q = subMesh.triangles[i + 1], r = subMesh.triangles[i + 2];
            // The edges are normalised first, or a tiny triangle would count as having no direction.
            const Vec3 facing = Cross(Normalize(vertices_[q] - vertices_[p]), Normalize(vertices_[r] - vertices_[p]));
            // Triangles are not weighted by area, since unit edges carry no size. The corners (0,
            // 0, 0), (1, 0, 0), (0, 1, 0) each gain (0, 0, 1).
            for (int corner : {p, q, r}) normals_[corner] += facing;
        }
    }
    for (Vec3& normal : normals_) normal = Normalize(normal);
    revision_ = NextRevision();
}

}  // namespace quarry
