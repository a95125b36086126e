#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace quarry {

class Mesh;

/// The shape of an object, for its `MeshRenderer` or, without one, for the `SkinnedMeshRenderer` above it.
class MeshFilter : public Component {
public:
    AssetPtr<Mesh> mesh;
};

}  // namespace quarry
