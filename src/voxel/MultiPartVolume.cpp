/*
 * Lines up child volumes as one model by matching the children's names to grid cells. The matches
 * are kept in a list, from which the layout adds up the lengths of the parts. Pivot is applied
 * only while the parts are being repositioned, so a change to it needs that step again.
 */
#include "voxel/MultiPartVolume.h"

#include <fmt/core.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Kubrix {
namespace {

/// The name from its first "(" on.
std::string_view KeyOf(std::string_view name) {
    // A name without a bracket gives an empty key, where substr would throw for npos.
    return name.substr(std::min(name.find('('), name.size()));
}

}  // namespace

REFLECT(MultiPartVolume, WITHIN(XSize, 0, 32), WITHIN(YSize, 0, 32), WITHIN(ZSize, 0, 32), CONFIGURED(Pivot),
        OPERATIONS(GetPartReferences, RepositionParts, SetPivotToCenter));

Handle<Volume> MultiPartVolume::Part(KubrixPoint cell) const {
    const auto found = std::ranges::find(volumes_, cell, [](const auto& part) { return part.first; });
    return found == volumes_.end() ? nullptr : found->second;
}

void MultiPartVolume::GetPartReferences() {
    volumes_.clear();
    ForEachPoint(Size(), [&](KubrixPoint cell) {
        const std::string key = fmt::format("({},{},{})", cell.X, cell.Y, cell.Z);
        Handle<Volume> part;
        for (const Transform* child : transform().ChildrenInPlace()) {
            if (KeyOf(child->object().Name()) == key && child->Get<Volume>()) part = child->Get<Volume>();
        }
        // Cells without a part are listed too, so the list stays empty only while one of the sizes
        // is below 1.
        volumes_.emplace_back(cell, part);
    });
}

float MultiPartVolume::LengthBefore(KubrixPoint cell, int axis) const {
    float length = 0;
    // A missing part adds nothing, so gaps close up: parts of 16 and 8 voxels of 0.1 put the next
    // one at 2.4.
    while (--cell[axis] >= 0) {
        if (const Handle<Volume> part = Part(cell)) length += part->VoxelSize * static_cast<float>(part->Size()[axis]);
    }
    return length;
}

void MultiPartVolume::RepositionParts() {
    if (volumes_.empty()) GetPartReferences();
    for (const auto& [cell, part] : volumes_) {
        // A slab is as wide as its first part, and a row as high as its first part.
        const Vec3 corner{LengthBefore({cell.X, 0, 0}, 0), LengthBefore({cell.X, cell.Y, 0}, 1), LengthBefore(cell, 2)};
        if (part) part->transform().SetPosition(corner - Pivot);
    }
}

void MultiPartVolume::SetPivotToCenter() {
    if (volumes_.empty()) GetPartReferences();
    Vec3 extent;
    ForEachPoint(Size(), [&](KubrixPoint cell) {
        for (int axis = 0; axis < 3; ++axis) {
            // One step past the cell, so that the cell's own part counts towards the extent.
            extent[axis] = std::max(extent[axis], LengthBefore(cell + KubrixPoint::Along(axis), axis));
        }
    });
    Pivot = extent / 2.f;
    RepositionParts();
}

}  // namespace Kubrix
