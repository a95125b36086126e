/*
 * Collects the faces of boxes as loose corners, grouped by material and picture, and later turns
 * each group into one submesh. Corners are added in fours, which lets the triangles be worked out
 * from a corner's place in the list alone. Building only reads the groups, so one builder can fill
 * several meshes and take more faces in between.
 */
#include "engine/render/MeshBuilder.h"

namespace quarry {

void MeshBuilder::AddFace(const Box& box, const BoxFace& face, const Finish& finish) {
    const auto extent = [&](Vec3 axis) { return std::abs(Dot(box.size, axis)); };
    const Vec2 size{extent(face.right), extent(face.up)};
    if (size.x == 0 || size.y == 0) return;

    // Half the extent along the normal leads from the box's centre to the face: a size of (2, 4,
    // 6) and the normal (0, 0, 1) give (0, 0, 3).
    const Vec3 middle = face.normal * (extent(face.normal) / 2);
    Group& group = GroupOf(finish);
    // Goes around the face, as `Build` cuts each four along the line from the first corner to the
    // third.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 across = (corner - 0.5f) * size;
        const Vec3 offset = middle + face.right * across.x + face.up * across.y;
        // Tiling starts from the corner at (0, 1): a face of 2 by 1 with a tiling of 0.5 has u
        // from 0 to 1 and v from -0.5 to 0.
        const Vec2 uv = finish.tiling > 0 ? (corner - Vec2(0, 1)) * size * finish.tiling : corner;
        group.corners.push_back({box.center + box.rotation * offset, uv, ToColor32(finish.color)});
    }
}

MeshBuilder::Group& MeshBuilder::GroupOf(const Finish& finish) {
    for (Group& group : groups_) {
        if (group.material == finish.material && group.paint == finish.paint) return group;
    }
    // Growing the list may move the groups, so the reference holds only until the next call.
    return groups_.emplace_back(Group{finish.material, finish.paint});
}

void MeshBuilder::Build(Mesh& mesh, Quat turn) const {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<Mesh::SubMesh> subMeshes;
    for (const Group& group : groups_) {
        Mesh::SubMesh& subMesh = subMeshes.emplace_back(Mesh::SubMesh{{}, group.material, group.paint});
        for (const Corner& corner : group.corners) {
            const int first = static_cast<int>(vertices.size());
            // `first` counts across all groups, yet still finds the start of a face, because each
            // group holds whole faces. The second face gets 4, 5, 6 and 4, 6, 7.
            if (first % 4 == 0) {
                for (int step : {0, 1, 2, 0, 2, 3}) subMesh.triangles.push_back(first + step);
            }
            vertices.push_back(turn * corner.position);
            uvs.push_back(corner.uv);
            colors.push_back(corner.color);
        }
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetSubMeshes(std::move(subMeshes));
    mesh.RecalculateNormals();
}

}  // namespace quarry
