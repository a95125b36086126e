/*
 * Turns assets and templates into guids, and guids back into templates, through the current
 * AssetLookup.
 */
#include "records/AssetReference.h"

#include <fmt/core.h>

#include "engine/scene/Object.h"

namespace quarry {

bool AssetReference::SetFromObject(const AssetPtr<Asset>& asset) {
    guid = asset ? AssetLookup::Current().GuidOf(*asset) : "";
    return !guid.empty();
}

bool AssetReference::SetFromObject(const Handle<Object>& prefab) {
    // The `&&` binds tighter than the `?:`, so a null handle and an object that is no template
    // both end with an empty guid.
    guid = prefab && prefab->IsTemplate() ? AssetLookup::Current().TemplateGuidOf(*prefab) : "";
    return !guid.empty();
}

void PrefabDetails::SetDetailsForPrefabOfObject(const Object& object) {
    guid = assetPath = AssetLookup::Current().TemplateGuidOf(object);
    // Both texts are present from here on, even when empty, so the flag tests the text and not its
    // presence.
    hasPrefab = !guid->empty();
}

Handle<Object> PrefabDetails::FindPrefab() const {
    return AssetLookup::Current().FindTemplate(guid.value_or(""));
}

std::string PrefabDetails::ToString() const {
    return fmt::format("[PrefabDetails] hasPrefab: {}, assetPath: {}, guid: {}", hasPrefab, assetPath.value_or(""),
                       guid.value_or(""));
}

std::string PrefabDetails::ToHelpfulStringForMissingPrefab() const {
    return fmt::format("Could not find prefab at assetPath: {}, guid: {}", assetPath.value_or(""), guid.value_or(""));
}

}  // namespace quarry
