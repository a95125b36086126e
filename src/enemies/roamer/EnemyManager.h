#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class CubePickupManager;
class Enemy;
class FPSPlayer;

/// The parent of a level's enemies on foot, of whatever kind: its children are those still alive.
/// What is not configured here it finds when it starts.
class EnemyManager : public Behaviour {
public:
    Handle<FPSPlayer> player;
    std::vector<Handle<Enemy>> enemies;
    Handle<CubePickupManager> cubeManager;

    int Children() const { return transform().ChildCount(); }
    Handle<Transform> Item(int index) const { return transform().Child(index); }

    void FindCubeManager();
    void FindEnemies();
    /// Gives the player as a target to the enemies that have none yet.
    void SetEnemies();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace quarry
