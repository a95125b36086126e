#pragma once

#include "engine/render/Renderer.h"

namespace quarry {

class MeshFilter;

/// Whether a renderer's meshes would throw shadows, and from which of their faces.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {
public:
    /// Kept for the level records and the voxel chunks; the sun throws no shadows, so nothing is drawn differently.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool useLightProbes = false;

private:
    void VisitMeshes(MeshVisitor visit) const override;

    mutable Handle<MeshFilter> filter_;
};

}  // namespace quarry
