#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace quarry {

class Picture;

/// Triangles in an object's own space. Content writes one as boxes or as an extruded picture; code fills the arrays.
/// A triangle (p, q, r) faces along (q - p) x (r - p).
class Mesh : public Asset {
public:
    static constexpr std::string_view kFolder = "models";

    struct SubMesh {
        /// Three vertex indexes each.
        std::vector<int> triangles;
        /// Which of the renderer's materials it takes; the last one when there are too few.
        int material = 0;
        /// The mesh's own picture for these faces, shown in place of the material's.
        AssetPtr<Picture> paint;
    };

    /// One unit wide, around the origin. The quad stands in the xy plane and shows its picture to both sides.
    static const Mesh& Cube();
    static const Mesh& Quad();

    void Load(const Node& node) override;

    /// The other arrays are as long as `Vertices`; one that is not counts as missing.
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    const std::vector<Color32>& Colors() const { return colors_; }
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
    /// Those of all sub-meshes together.
    std::vector<int> Triangles() const;
    /// Always around the present vertices.
    const Bounds& LocalBounds() const { return bounds_; }

    void Clear();
    /// Drops the sub-meshes if there are fewer vertices than before.
    void SetVertices(std::vector<Vec3> vertices);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color32> colors);
    /// Makes these the only sub-mesh. Both throw for an index that names no vertex.
    void SetTriangles(std::vector<int> triangles);
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    /// Each vertex gets the mean direction of the triangles that share it.
    void RecalculateNormals();

    /// Meshes of equal revision are equal.
    std::uint64_t Revision() const { return revision_; }

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};

}  // namespace quarry
