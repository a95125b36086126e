#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace quarry {

class Picture;

/// `Opaque` still leaves out a picture's clear pixels, and turns `Transparent` while its colour's alpha is below 1.
enum class Blend { Opaque, Transparent, Additive };

/// How a surface looks. A change shows in the next frame, on every renderer that shares the material.
class Material : public Asset {
public:
    static constexpr std::string_view kFolder = "materials";

    /// Multiplies the picture and the mesh's own colours.
    Color color = kWhite;
    /// Shown on the faces that the mesh has not painted itself.
    AssetPtr<Picture> picture;
    /// Shifts the picture, in whole pictures.
    Vec2 pictureOffset;
    /// Shifts it further with every second of game time, as on water.
    Vec2 flow;

    /// Above 0, the pictures repeat this many times a unit however the object is scaled.
    float tiling = 0;
    /// With tiling, these replace `picture` on the faces that look up, on those that look down, and on the highest
    /// row of tiles of the others.
    AssetPtr<Picture> top, bottom, rim;

    Blend blend = Blend::Opaque;
    bool unlit = false;
    /// Hides what is drawn behind it later even though it blends.
    bool depthWrite = false;

    /// "_Color" is `color`. Any other name, such as "_Tint", is a further multiplier that starts white.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    /// The product of all its colours.
    Color Tint() const;

    AssetPtr<Material> Copy() const { return std::make_shared<Material>(*this); }
    void Load(const Node& node) override;

private:
    std::vector<std::pair<std::string, Color>> namedColors_;
};

}  // namespace quarry
