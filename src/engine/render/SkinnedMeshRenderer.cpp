/*
 * Walks down from the renderer's object with a stack and visits the mesh of each limb that it
 * paints.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/MeshFilter.h"

namespace quarry {

REFLECT(SkinnedMeshRenderer, BASE(Renderer));

void SkinnedMeshRenderer::VisitMeshes(MeshVisitor visit) const {
    std::vector<const Transform*> pending{&transform()};
    while (!pending.empty()) {
        const Transform& limb = *pending.back();
        pending.pop_back();

        const Handle<MeshFilter> filter = limb.Get<MeshFilter>();
        // A limb with its own renderer is skipped, but the walk still goes on to its children.
        const bool mine = &limb == &transform() || !limb.Get<Renderer>();
        if (mine && filter && filter->mesh) visit(*filter->mesh, limb.ToWorld());

        for (const Transform* child : limb.ChildrenInPlace()) {
            // Leaving out a child leaves out all below it.
            if (child->object().ActiveSelf() && !child->Get<SkinnedMeshRenderer>()) pending.push_back(child);
        }
    }
}

}  // namespace quarry
