/*
 * Groups entries into square districts of the ground and keeps the meshes built for them from
 * frame to frame. A district is found by the fingerprint of its entries, so a change to one of
 * them builds a new district, and `EndFrame` drops those that were not asked for since its last
 * call.
 */
#include "engine/render/device/Scenery.h"

#include <map>

#include "engine/render/device/Batcher.h"

namespace quarry {
namespace {

/// Larger districts need fewer draw calls; smaller ones are culled and ordered better.
constexpr float kDistrictSize = 32;

struct Members {
    std::vector<const DrawList::Entry*> entries;
    std::uint64_t fingerprint = 0;
};

}  // namespace

// Expects entries that pass `CanBeKept`: the batcher runs at time 0 and its blended batches are
// not used. The pointers last until `EndFrame` drops their district.
std::vector<const GpuMesh*> Scenery::MeshesOf(std::span<const DrawList::Entry* const> entries) {
    std::map<std::pair<int, int>, Members> byPlace;
    for (const DrawList::Entry* entry : entries) {
        const Vec3 place = entry->toWorld.origin / kDistrictSize;
        Members& members = byPlace[{FloorToInt(place.x), FloorToInt(place.z)}];
        members.entries.push_back(entry);
        // A sum does not depend on the order of the entries, so reordering them rebuilds nothing.
        members.fingerprint += Fingerprint(*entry);
    }

    std::vector<const GpuMesh*> meshes;
    for (const auto& [place, members] : byPlace) {
        const auto [found, isNew] = districts_.try_emplace(members.fingerprint);
        District& district = found->second;
        if (isNew) {
            Batcher batcher;
            for (const DrawList::Entry* entry : members.entries) batcher.Add(*entry);
            for (const Batch& batch : batcher.Opaque()) district.meshes.emplace_back().Upload(batch, GL_STATIC_DRAW);
        }
        district.used = true;
        for (const GpuMesh& mesh : district.meshes) meshes.push_back(&mesh);
    }
    return meshes;
}

void Scenery::EndFrame() {
    std::erase_if(districts_, [](const auto& district) { return !district.second.used; });
    for (auto& [fingerprint, district] : districts_) district.used = false;
}

}  // namespace quarry
