/*
 * Handles a list of object records as one: it records a set of objects, gathers what their records
 * refer to, and places them all under one parent. Each operation walks the records in order and
 * leaves the work to the record itself. Placing settles the parent first and then counts successes
 * and failures.
 */
#include "records/GameObjectProxyGroup.h"

#include <fmt/core.h>

#include "engine/scene/Transform.h"

namespace quarry {

// Each handle is dereferenced, so none may be null.
GameObjectProxyGroup::GameObjectProxyGroup(const std::vector<Handle<Object>>& gameObjects) {
    for (const Handle<Object>& gameObject : gameObjects) objects.emplace_back(*gameObject);
}

AssetReferences GameObjectProxyGroup::GetAllAssetReferences() const {
    AssetReferences all;
    for (const GameObjectProxy& record : objects) Append(all, record.GetAllAssetReferences());
    return all;
}

std::set<std::string> GameObjectProxyGroup::GetPrefabReferences() const {
    std::set<std::string> guids;
    for (const GameObjectProxy& record : objects) {
        // Records that share a template add its guid once; one that has a template but no guid
        // adds an empty string.
        if (record.prefabDetails->hasPrefab) guids.insert(record.prefabDetails->guid.value_or(""));
    }
    return guids;
}

std::string GameObjectProxyGroup::ToString() const {
    std::string text = fmt::format("EnemyHordeProxy containing {} enemies\n", objects.size());
    for (const GameObjectProxy& record : objects) text += fmt::format("- {}\n", record.ToString());
    return text;
}

std::size_t GameObjectProxyGroup::GetHashCode() const {
    std::size_t hash = std::hash<std::size_t>()(objects.size());
    // XOR makes the result independent of the order of the records.
    for (const GameObjectProxy& record : objects) hash ^= record.GetHashCode();
    return hash;
}

PlacedInSceneResults GameObjectProxyGroup::PlaceInScene(std::string_view parentName) const {
    PlacedInSceneResults results;
    // Lets enemies and spider bots that are placed in separate calls end up under one object. For
    // other names each call makes a new parent, even for an empty group.
    if (parentName == kEnemiesParent) results.parent = FindByName(parentName);
    if (!results.parent) results.parent = Object::Create(std::string(parentName));

    for (const GameObjectProxy& record : objects) {
        // The condition picks which counter goes up, so the two add up to the number of records: 5
        // records with 2 failures give 3 and 2.
        ++(record.PlaceInScene(results.parent->transform()) ? results.objectsCreated : results.objectsNotCreated);
    }
    return results;
}

}  // namespace quarry
