#pragma once

#include "engine/render/Renderer.h"

namespace quarry {

/// Draws a figure of rigid limbs with one set of materials, so that one tint flashes all of it. A limb is an active
/// `MeshFilter` on or below its object that has no renderer of its own and no nearer `SkinnedMeshRenderer`.
class SkinnedMeshRenderer : public Renderer {
private:
    void VisitMeshes(MeshVisitor visit) const override;
};

}  // namespace quarry
