#pragma once

#include "engine/render/Renderer.h"

namespace quarry {

/// A picture in the world, centred on its object and upright when seen along the object's z axis.
/// Without a material it is unlit and transparent.
class SpriteRenderer : public Renderer {
public:
    AssetPtr<Picture> sprite;
    Color color = kWhite;
    float pixelsPerUnit = 16;
    /// Turns to face each camera.
    bool billboard = false;

    void Submit(DrawList& list) const override;

private:
    AssetPtr<Material> BlankMaterial() const override;
};

}  // namespace quarry
