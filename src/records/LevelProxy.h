#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "records/GameObjectProxyGroup.h"

namespace quarry {

/// What can be placed in a level, as records. It sees the active objects of the open scenes.
struct LevelProxy {
    int levelNumber = 0;
    std::optional<GameObjectProxyGroup> enemies;
    std::optional<GameObjectProxyGroup> healthPickups;
    std::optional<GameObjectProxyGroup> weaponPickups;
    std::optional<GameObjectProxyGroup> ammoPickups;
    std::optional<GameObjectProxyGroup> explosiveBarrels;
    /// One that is tagged as an enemy is among `enemies` too.
    std::optional<GameObjectProxyGroup> spiderBots;
    std::optional<GameObjectProxyGroup> ragdolls;
    std::optional<GameObjectProxy> playerPosition;

    explicit LevelProxy(int number = 0) : levelNumber(number) {}

    void CollectData();
    /// Replaces the scene's enemies; all else that it holds is added to what the scene has.
    void AddDataToScene() const;

    /// Both tell of the enemies only.
    AssetReferences GetAllAssetReferences() const;
    std::set<std::string> GetPrefabReferences() const;

    /// One record for each component.
    template <class T>
    static GameObjectProxyGroup AllItemsOfType() {
        GameObjectProxyGroup group;
        for (const Handle<T>& item : FindAll<T>()) group.objects.emplace_back(item->object());
        return group;
    }
    static GameObjectProxyGroup AllExplosiveBarrels();
    static GameObjectProxyGroup AllSpiderBots();
    /// The root of the player's template, which exists only until the level's first frame.
    static std::optional<GameObjectProxy> GetPlayerPosition();

    /// At once.
    static void DeleteGameObjects(const std::vector<Handle<Object>>& objects);
};

}  // namespace quarry
