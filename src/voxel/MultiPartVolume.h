#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// A model made of several volumes side by side. Its parts are the children whose names end in "(x,y,z)".
class MultiPartVolume : public Behaviour {
public:
    /// Counted in parts.
    int XSize = 0, YSize = 0, ZSize = 0;
    /// The point of the whole model that `RepositionParts` puts at the world's origin.
    Vec3 Pivot;

    /// Empty where there is none.
    Handle<Volume> Part(KubrixPoint cell) const;

    /// Call it again after renaming, adding or removing children.
    void GetPartReferences();
    /// Packs the parts against each other.
    void RepositionParts();
    void SetPivotToCenter();

private:
    void OnStart() override { GetPartReferences(); }
    KubrixPoint Size() const { return {XSize, YSize, ZSize}; }
    /// The length that the parts before `cell` on its line along `axis` take up.
    float LengthBefore(KubrixPoint cell, int axis) const;

    std::vector<std::pair<KubrixPoint, Handle<Volume>>> volumes_;
};

}  // namespace Kubrix
