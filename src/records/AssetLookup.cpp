/*
 * Keeps one replaceable lookup for the run, starting with the one that searches the game's
 * content. Empty or unknown guids are caught before loading and give an empty result.
 */
#include "records/AssetLookup.h"

#include "engine/base/RunStatic.h"
#include "engine/content/Content.h"
#include "engine/scene/Object.h"

namespace quarry {
namespace {

RunStatic<std::shared_ptr<const AssetLookup>> current(std::make_shared<ContentAssetLookup>());

}  // namespace

const AssetLookup& AssetLookup::Current() {
    return **current;
}

// The old lookup may be destroyed here, so references from an earlier `Current` should not be kept
// across this call.
void AssetLookup::Use(std::shared_ptr<const AssetLookup> lookup) {
    *current = std::move(lookup);
}

std::string ContentAssetLookup::TemplateGuidOf(const Object& object) const {
    return object.TemplateName();
}

AssetPtr<Asset> ContentAssetLookup::FindAsset(const AssetKind& kind, std::string_view guid) const {
    return !guid.empty() && Assets::Exists(kind, guid) ? Assets::Load(kind, guid) : nullptr;
}

Handle<Object> ContentAssetLookup::FindTemplate(std::string_view guid) const {
    return !guid.empty() && Content::Find("templates", guid) ? LoadTemplate(guid) : Handle<Object>();
}

}  // namespace quarry
