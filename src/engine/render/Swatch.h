#pragma once

#include <span>

#include "engine/content/Asset.h"

namespace quarry {

class Mesh;
class Picture;

/// A picture in which the colours of some models are scattered, each about as often as it covers their surface.
/// None when they have no faces, or one that they leave for a material's picture to cover.
AssetPtr<Picture> MakeSwatch(std::span<const Mesh* const> meshes);

}  // namespace quarry
