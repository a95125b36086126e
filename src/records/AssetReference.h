#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/AssetLookup.h"

namespace quarry {

/// An asset or a template by its guid. With an empty guid it names nothing.
struct AssetReference {
    std::string guid;

    AssetReference() = default;
    explicit AssetReference(const AssetPtr<Asset>& asset) { SetFromObject(asset); }
    explicit AssetReference(const Handle<Object>& prefab) { SetFromObject(prefab); }

    /// False, and it then names nothing, when the lookup has no guid for it. A scene's own objects have none.
    bool SetFromObject(const AssetPtr<Asset>& asset);
    bool SetFromObject(const Handle<Object>& prefab);

    /// None when the lookup cannot find it. `As<Object>` gives a template.
    template <class T>
    auto As() const {
        if constexpr (std::is_same_v<T, Object>) {
            return AssetLookup::Current().FindTemplate(guid);
        } else {
            return std::static_pointer_cast<T>(AssetLookup::Current().FindAsset(AssetKind::Of<T>(), guid));
        }
    }

    /// Only the guid is kept: the path always reads as empty, whatever an exporter sets.
    std::string path() const { return {}; }
    void SetPath(std::string_view /*path*/) {}

    bool IsNullAssetReference() const { return guid.empty(); }
    bool operator==(const AssetReference&) const = default;
};

/// What a record needs an exporter to bring along.
using AssetReferences = std::vector<AssetReference>;

inline void Append(AssetReferences& all, const AssetReferences& more) {
    all.insert(all.end(), more.begin(), more.end());
}

/// The template that an object was made from. The texts are absent until it has been asked.
struct PrefabDetails {
    bool hasPrefab = false;
    std::optional<std::string> guid;
    std::optional<std::string> assetPath;

    void SetDetailsForPrefabOfObject(const Object& object);
    Handle<Object> FindPrefab() const;

    std::string ToString() const;
    std::string ToHelpfulStringForMissingPrefab() const;
    bool operator==(const PrefabDetails&) const = default;
};

}  // namespace quarry
