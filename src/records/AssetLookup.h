#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/scene/Handle.h"

namespace quarry {

class Object;

/// Turns assets and templates into guids and back. The empty text, or none, is the answer for what it does not know.
class AssetLookup {
public:
    virtual ~AssetLookup() = default;

    /// The one that the records use: a `ContentAssetLookup`, unless another has been given in this run.
    static const AssetLookup& Current();
    static void Use(std::shared_ptr<const AssetLookup> lookup);

    virtual std::string GuidOf(const Asset& asset) const = 0;
    /// Of the template that `object` is, or was made from.
    virtual std::string TemplateGuidOf(const Object& object) const = 0;

    virtual AssetPtr<Asset> FindAsset(const AssetKind& kind, std::string_view guid) const = 0;
    virtual Handle<Object> FindTemplate(std::string_view guid) const = 0;
};

/// Knows nothing, so that every record is placed as a placeholder.
class EmptyAssetLookup final : public AssetLookup {
public:
    std::string GuidOf(const Asset&) const override { return {}; }
    std::string TemplateGuidOf(const Object&) const override { return {}; }
    AssetPtr<Asset> FindAsset(const AssetKind&, std::string_view) const override { return {}; }
    Handle<Object> FindTemplate(std::string_view) const override { return {}; }
};

/// Knows the game's content, where a thing's name below its folder is both its path and its guid.
class ContentAssetLookup final : public AssetLookup {
public:
    std::string GuidOf(const Asset& asset) const override { return asset.name; }
    std::string TemplateGuidOf(const Object& object) const override;
    AssetPtr<Asset> FindAsset(const AssetKind& kind, std::string_view guid) const override;
    Handle<Object> FindTemplate(std::string_view guid) const override;
};

}  // namespace quarry
