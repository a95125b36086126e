#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/device/GpuMesh.h"

namespace quarry {

/// Keeps the entries that stand still on the device, merged by district. A district is known by the fingerprints
/// of its entries, so one that breaks, moves or changes colour simply has its district built again.
class Scenery {
public:
    /// Good until `EndFrame`.
    std::vector<const GpuMesh*> MeshesOf(std::span<const DrawList::Entry* const> entries);

    /// Frees the districts that no camera has asked for in this frame.
    void EndFrame();

private:
    struct District {
        std::deque<GpuMesh> meshes;
        bool used = false;
    };

    std::unordered_map<std::uint64_t, District> districts_;
};

}  // namespace quarry
