#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace quarry {

class DrawList;
class Mesh;

/// A component that cameras see while it is enabled. Content gives it a `material`, a list of `materials`, or none.
class Renderer : public Component {
public:
    using Materials = std::vector<AssetPtr<Material>>;

    /// Changing a shared material changes every renderer that has it. None when it was given none.
    AssetPtr<Material> SharedMaterial() const;
    const Materials& SharedMaterials() const { return materials_; }
    /// Replaces the first material.
    void SetSharedMaterial(AssetPtr<Material> material);
    void SetSharedMaterials(Materials materials);

    /// Private copies, made on first use; there is always at least one. When a model paints all its faces itself,
    /// a copy that has no picture gets a swatch of the model's colours for one.
    const AssetPtr<Material>& OwnMaterial() { return OwnMaterials().front(); }
    const Materials& OwnMaterials();

    /// The colour of the first material. Setting it, also by the name "color", changes all own materials.
    Color MaterialColor() const;
    void SetMaterialColor(Color color);

    /// Around its meshes, in the world.
    Bounds WorldBounds() const;

    /// Adds its looks to what a camera is about to draw. Called only for frames that are really drawn, so it must
    /// change nothing that the game can see.
    virtual void Submit(DrawList& list) const;

protected:
    using MeshVisitor = FunctionRef<void(const Mesh&, const Affine& toWorld)>;

    /// The meshes that `Submit` adds unless it is overridden.
    virtual void VisitMeshes(MeshVisitor) const {}
    /// A new material that looks as the renderer does without one.
    virtual AssetPtr<Material> BlankMaterial() const;

private:
    AssetPtr<Picture> Swatch() const;

    Materials materials_;
    /// The copies that it has made, which `materials_` holds for as long as they are not replaced.
    Materials own_;
};

}  // namespace quarry
