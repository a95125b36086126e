#pragma once

#include "engine/render/Renderer.h"

namespace quarry {

class MeshFilter;

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {
public:
    /// Kept for the level records; nothing is drawn differently for them.
    bool receiveShadows = true;
    bool useLightProbes = false;

private:
    void VisitMeshes(MeshVisitor visit) const override;

    mutable Handle<MeshFilter> filter_;
};

}  // namespace quarry
