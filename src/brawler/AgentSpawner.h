#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Keeps making dummies. The children that it has at its creation mark the places.
class AgentSpawner : public Behaviour {
public:
    Handle<Object> agentPrefab;
    /// The least seconds between two dummies; it checks once a second.
    float spawnInterval = 5;

private:
    void OnCreate() override;

    Routine SpawnNewAgents();
    void SpawnAt(const Transform& point);

    float timeAtLastSpawn_ = 0;
    std::vector<Handle<Transform>> spawnPoints_;
};

}  // namespace quarry
