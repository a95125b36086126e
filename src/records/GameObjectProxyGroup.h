#pragma once

#include <set>

#include "records/GameObjectProxy.h"

namespace quarry {

struct PlacedInSceneResults {
    Handle<Object> parent;
    int objectsCreated = 0;
    /// Each of these left a placeholder.
    int objectsNotCreated = 0;
};

/// The records of a level's objects of one sort, in order.
struct GameObjectProxyGroup {
    /// The one parent that is looked for in the scene before it is made.
    static constexpr std::string_view kEnemiesParent = "Enemies";

    std::vector<GameObjectProxy> objects;

    GameObjectProxyGroup() = default;
    explicit GameObjectProxyGroup(const std::vector<Handle<Object>>& gameObjects);

    AssetReferences GetAllAssetReferences() const;
    /// The guids of the records' templates.
    std::set<std::string> GetPrefabReferences() const;
    std::string ToString() const;
    bool operator==(const GameObjectProxyGroup&) const = default;
    std::size_t GetHashCode() const;

    PlacedInSceneResults PlaceInScene(std::string_view parentName) const;
};

}  // namespace quarry
