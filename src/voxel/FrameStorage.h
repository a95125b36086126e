#pragma once

#include <string>
#include <string_view>

#include "voxel/VoxelGrid.h"

namespace Kubrix {

/// The stored form of a frame: one gzip member that holds nothing but six bytes for each voxel, with x outermost
/// and z innermost. The size is stored elsewhere.
std::string CompressVoxels(const VoxelGrid& grid);

/// Voxels that the stream lacks stay zero, and any beyond `size` are never inflated. Throws for a damaged stream
/// or an impossible size.
VoxelGrid DecompressVoxels(std::string_view compressed, KubrixPoint size);

}  // namespace Kubrix
