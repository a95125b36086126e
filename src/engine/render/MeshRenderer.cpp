/*
 * Registers the renderer with reflection, and shows visitors the filter's mesh with the object's
 * transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/MeshFilter.h"

namespace quarry {

REFLECT_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly);
REFLECT(MeshRenderer, BASE(Renderer), CONFIGURED(shadowCastingMode, receiveShadows, useLightProbes));

void MeshRenderer::VisitMeshes(MeshVisitor visit) const {
    // While the handle is empty, each visit looks again, so a filter added later is found.
    if (!filter_) filter_ = Get<MeshFilter>();
    if (filter_ && filter_->mesh) visit(*filter_->mesh, transform().ToWorld());
}

}  // namespace quarry
