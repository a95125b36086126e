/*
 * Gathers the asset and template references of a whole game from its level records, and works out
 * where a level's scene file belongs in an authoring project.
 */
#include "records/GameProxy.h"

#include <fmt/core.h>

#include <filesystem>

namespace quarry {

AssetReferences GameProxy::GetAllAssetReferences() const {
    AssetReferences all;
    for (const LevelProxy& level : levels) Append(all, level.GetAllAssetReferences());
    all.push_back(title);
    if (prefabs) Append(all, prefabs->GetAllAssetReferences());
    return all;
}

std::set<std::string> GameProxy::GetPrefabReferences() const {
    std::set<std::string> guids;
    for (const LevelProxy& level : levels) guids.merge(level.GetPrefabReferences());
    return guids;
}

std::string GameProxy::PathToLevel(int levelNumber) {
    for (const char* folder : {"Assets/_FPSProject/Scenes/Gameplay", "Assets/_Scenes"}) {
        std::error_code unreadable;
        // The first folder that exists wins; the level's file itself is not looked for. With the
        // error code, an unreadable path counts as absent and does not throw.
        if (std::filesystem::is_directory(folder, unreadable))
            return fmt::format("{}/Level{}.yaml", folder, levelNumber);
    }
    return {};
}

}  // namespace quarry
