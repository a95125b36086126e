#pragma once

#include "engine/scene/Calendar.h"
#include "records/LevelProxy.h"

namespace quarry {

/// A game's level records together with its identity, as an exporter hands them over.
struct GameProxy {
    std::string exporterVersion = "unknown";
    std::optional<GameObjectProxyGroup> prefabs;
    std::vector<LevelProxy> levels;
    std::string bundleIdentifier;
    std::string productName;
    std::string companyName;
    std::string version;
    int bundleVersionCode = 0;
    DateTime timeStamp;
    AssetReference title;

    /// The levels', then the title even when it names nothing, then the prefabs'.
    AssetReferences GetAllAssetReferences() const;
    std::set<std::string> GetPrefabReferences() const;

    /// Where an authoring project in the working folder keeps a level's scene; empty when there is no such project.
    static std::string PathToLevel(int levelNumber);

    /// An exporter's steps for a whole game. This game is not collected or applied as a whole, so they do nothing.
    static void LoadLevel(int /*levelNumber*/) {}
    void CollectData(std::string_view /*outputPath*/) {}
    void CollectPrefabData() {}
    void CollectBuildSettingsData() {}
    void CollectMenuSceneData(std::string_view /*outputPath*/) {}
    void AddDataToScenes(std::string_view /*sourcePath*/) const {}
    void AddDataToBuildSettings() const {}
    void AddDataToMenuScene(std::string_view /*sourcePath*/) const {}
    std::optional<PlacedInSceneResults> AddDataToPrefabs() const { return std::nullopt; }
};

}  // namespace quarry
