#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Handle.h"

namespace quarry {

/// The asset of a field that content must set. An empty one throws, as an empty handle does.
template <class T>
T& Required(const AssetPtr<T>& asset) {
    if (!asset) ThrowEmptyHandle(typeid(T*));
    return *asset;
}

}  // namespace quarry
