#pragma once

#include "engine/content/Asset.h"
#include "voxel/VoxelGrid.h"

namespace Kubrix {

/// The frames of a volume as a designer writes them: shapes and layers of text (see docs/voxels.md).
class VoxelModel : public Asset {
public:
    static constexpr std::string_view kFolder = "voxels";

    /// At least one, and all of one size.
    std::vector<VoxelGrid> frames;

    void Load(const Node& node) override;
};

}  // namespace Kubrix
