/*
 * Registers itself with the Locator, then on start finds whatever was not configured and hands the
 * player's transform and bounds, with a link back to itself, to the enemies in its list.
 */
#include "enemies/roamer/EnemyManager.h"

#include "core/Locator.h"
#include "enemies/roamer/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "level/CubePickupManager.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(EnemyManager, CONFIGURED(player, enemies, cubeManager), STATE(Children),
        OPERATIONS(FindCubeManager, FindEnemies, SetEnemies));

void EnemyManager::OnCreate() {
    Locator::Add(this);
}

void EnemyManager::OnStart() {
    if (!cubeManager) FindCubeManager();
    if (enemies.empty()) FindEnemies();
    SetEnemies();
}

void EnemyManager::FindCubeManager() {
    cubeManager = Locator::Get<CubePickupManager>();
}

void EnemyManager::FindEnemies() {
    enemies = object().GetAllInChildren<Enemy>();
}

void EnemyManager::SetEnemies() {
    if (!player) player = Locator::Get<FPSPlayer>();
    if (!player) return;

    const auto body = player->Get<Collider>();
    for (const Handle<Enemy>& enemy : enemies) {
        // Empty handles and enemies that are already set are passed over, so calling this again
        // leaves their target alone.
        if (!enemy || enemy->set()) continue;
        enemy->_dependencies.manager = this;
        enemy->target = player->transform();
        enemy->targetBounds = body ? body->WorldBounds() : Bounds();
    }
}

}  // namespace quarry
