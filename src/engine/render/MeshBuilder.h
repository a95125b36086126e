#pragma once

#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/BoxFace.h"
#include "engine/render/Mesh.h"

namespace quarry {

/// Puts a mesh together from the faces of boxes.
class MeshBuilder {
public:
    struct Box {
        Vec3 center;
        Vec3 size = kOne;
        Quat rotation;
    };

    struct Finish {
        Color color = kWhite;
        AssetPtr<Picture> paint;
        /// Pictures a unit; with 0, one picture covers the face.
        float tiling = 0;
        int material = 0;
    };

    /// A face without area is left out, so a flat box is a sheet with two sides.
    void AddFace(const Box& box, const BoxFace& face, const Finish& finish);

    /// Replaces all that `mesh` holds.
    void Build(Mesh& mesh, Quat turn = {}) const;

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color32 color;
    };
    struct Group {
        int material;
        AssetPtr<Picture> paint;
        std::vector<Corner> corners;
    };

    Group& GroupOf(const Finish& finish);

    std::vector<Group> groups_;
};

}  // namespace quarry
