/*
 * Records what can be placed in the open scenes, sorted into groups, and puts such groups back.
 * Collecting searches by tag or by component type, and explosives are split into barrels and
 * spider bots. Placing first clears the old enemies, then places each group under a named parent,
 * and sets up the enemy manager last, when everything it should find is there.
 */
#include "records/LevelProxy.h"

#include "core/Layers.h"
#include "enemies/RemoveBody.h"
#include "enemies/roamer/EnemyManager.h"
#include "engine/base/Text.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "level/ExplosiveObject.h"
#include "player/HealthPickup.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeapons.h"

namespace quarry {
namespace {

// Whatever can move by itself or has Spider in its name is no barrel; the name catches bots that
// carry neither component.
bool isBarrel(const Object& explosive) {
    return !explosive.Get<CharacterController>() && !explosive.Get<NavMeshAgent>() &&
           !Contains(explosive.Name(), "Spider");
}

/// A sapper's charge, say, which comes back with its bearer.
bool IsPartOfAnEnemy(const Object& object) {
    // Looks at the direct parent only, not further up.
    const Handle<Transform> parent = object.transform().Parent();
    return parent && parent->object().Tag() == Tag::Enemy;
}

GameObjectProxyGroup Explosives(bool barrels) {
    GameObjectProxyGroup group;
    for (const Handle<ExplosiveObject>& explosive : FindAll<ExplosiveObject>()) {
        const Object& object = explosive->object();
        // The two calls, with true and false, split the remaining explosives so that none lands in
        // both groups.
        if (!IsPartOfAnEnemy(object) && isBarrel(object) == barrels) group.objects.emplace_back(object);
    }
    return group;
}

/// The parent that it went under; none for an absent group.
Handle<Object> PlaceGroup(const std::optional<GameObjectProxyGroup>& group, std::string_view parentName) {
    // An absent group makes no parent, while an empty one still does.
    return group ? group->PlaceInScene(parentName).parent : Handle<Object>();
}

void AddManager(Object& enemiesParent) {
    const Handle<EnemyManager> manager = enemiesParent.Add<EnemyManager>();
    manager->FindCubeManager();
    manager->FindEnemies();
    manager->SetEnemies();
}

}  // namespace

void LevelProxy::CollectData() {
    // Built in place because the group's constructor from handles is explicit.
    enemies.emplace(FindAllByTag(Tag::Enemy));
    healthPickups = AllItemsOfType<HealthPickup>();
    weaponPickups = AllItemsOfType<WeaponPickupC17>();
    ammoPickups = AllItemsOfType<AmmoPickupC17>();
    explosiveBarrels = AllExplosiveBarrels();
    spiderBots = AllSpiderBots();
    ragdolls = AllItemsOfType<RemoveBody>();
    playerPosition = GetPlayerPosition();
}

void LevelProxy::AddDataToScene() const {
    // Happens even when no enemies are recorded, and at once, so that the manager below does not
    // find the old ones.
    DeleteGameObjects(FindAllByTag(Tag::Enemy));

    const Handle<Object> enemiesParent = PlaceGroup(enemies, GameObjectProxyGroup::kEnemiesParent);
    PlaceGroup(healthPickups, "Health Pickups");
    PlaceGroup(weaponPickups, "Weapon Pickups");
    PlaceGroup(ammoPickups, "Ammo Pickups");
    PlaceGroup(explosiveBarrels, "Barrels");
    // Finds the parent made for the enemies by its name, and joins them there.
    PlaceGroup(spiderBots, GameObjectProxyGroup::kEnemiesParent);
    PlaceGroup(ragdolls, "Ragdolls");
    if (playerPosition) playerPosition->PlaceInScene({});

    // Comes after the spider bots are placed, so that the search for enemies can see them. Without
    // an enemies group no manager is added.
    if (enemiesParent) AddManager(*enemiesParent);
}

AssetReferences LevelProxy::GetAllAssetReferences() const {
    return enemies ? enemies->GetAllAssetReferences() : AssetReferences();
}

std::set<std::string> LevelProxy::GetPrefabReferences() const {
    return enemies ? enemies->GetPrefabReferences() : std::set<std::string>();
}

GameObjectProxyGroup LevelProxy::AllExplosiveBarrels() {
    return Explosives(true);
}

GameObjectProxyGroup LevelProxy::AllSpiderBots() {
    return Explosives(false);
}

std::optional<GameObjectProxy> LevelProxy::GetPlayerPosition() {
    const Handle<PlayerWeapons> weapons = FindFirst<PlayerWeapons>();
    // Weapons without a parent count as no player, since the parent is the object that gets
    // recorded.
    if (weapons && weapons->transform().Parent()) return GameObjectProxy(weapons->transform().Parent()->object());

    Log::Warning("Could not find player in scene");
    return std::nullopt;
}

void LevelProxy::DeleteGameObjects(const std::vector<Handle<Object>>& objects) {
    for (const Handle<Object>& object : objects) DestroyNow(object);
}

}  // namespace quarry
