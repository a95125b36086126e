/*
 * Keeps a renderer's list of materials and swaps in private copies the first time something asks
 * to change them. `SetMaterialColor` goes through `OwnMaterials`, so a tint lands on the copies
 * and not on the materials given. `VisitMeshes` is the one source of meshes for the bounds, the
 * swatch and the default `Submit`, so overriding it changes all three.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Swatch.h"

namespace quarry {

REFLECT(Renderer, PROPERTY(material, SharedMaterial, SetSharedMaterial),
        PROPERTY(materials, SharedMaterials, SetSharedMaterials),
        STATE_AS(color, &Renderer::MaterialColor, &Renderer::SetMaterialColor));

AssetPtr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(AssetPtr<Material> material) {
    // None empties a list of one, but in a longer list it only blanks the first slot, so that the
    // others keep their places.
    if (materials_.size() > 1) {
        materials_.front() = std::move(material);
    } else {
        materials_ = material ? Materials{std::move(material)} : Materials();
    }
}

void Renderer::SetSharedMaterials(Materials materials) {
    materials_ = std::move(materials);
}

const Renderer::Materials& Renderer::OwnMaterials() {
    if (materials_.empty()) materials_ = {BlankMaterial()};
    if (materials_ == own_) return materials_;

    // `own_` never holds none, so an empty slot gets a blank material. A material that stands in
    // two slots gets two copies, as `own_` changes only after the loop.
    for (AssetPtr<Material>& material : materials_) {
        if (std::ranges::find(own_, material) != own_.end()) continue;
        material = material ? material->Copy() : BlankMaterial();
        if (!material->picture) material->picture = Swatch();
    }
    own_ = materials_;
    return materials_;
}

AssetPtr<Material> Renderer::BlankMaterial() const {
    return std::make_shared<Material>();
}

AssetPtr<Picture> Renderer::Swatch() const {
    std::vector<const Mesh*> meshes;
    VisitMeshes([&](const Mesh& mesh, const Affine&) { meshes.push_back(&mesh); });
    return MakeSwatch(meshes);
}

Color Renderer::MaterialColor() const {
    const AssetPtr<Material> material = SharedMaterial();
    return material ? material->color : kWhite;
}

void Renderer::SetMaterialColor(Color color) {
    for (const AssetPtr<Material>& material : OwnMaterials()) material->color = color;
}

Bounds Renderer::WorldBounds() const {
    Bounds bounds;
    VisitMeshes([&](const Mesh& mesh, const Affine& toWorld) {
        if (!mesh.LocalBounds().Empty()) bounds.Include(toWorld.Around(mesh.LocalBounds()));
    });
    return bounds;
}

void Renderer::Submit(DrawList& list) const {
    VisitMeshes([&](const Mesh& mesh, const Affine& toWorld) {
        list.Add({.mesh = &mesh, .materials = materials_, .toWorld = toWorld, .still = object().IsStatic()});
    });
}

}  // namespace quarry
