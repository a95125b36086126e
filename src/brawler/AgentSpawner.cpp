/*
 * Runs a routine that wakes every second and, once more than spawnInterval seconds have passed
 * since the last spawn, makes an agent at a random child. Without children the routine is never
 * started.
 */
#include "brawler/AgentSpawner.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(AgentSpawner, CONFIGURED(agentPrefab, spawnInterval));

void AgentSpawner::OnCreate() {
    spawnPoints_ = transform().Children();
    timeAtLastSpawn_ = Time::Now();
    if (!spawnPoints_.empty()) Start("SpawnNewAgents", SpawnNewAgents());
}

Routine AgentSpawner::SpawnNewAgents() {
    while (true) {
        if (Time::Now() - timeAtLastSpawn_ > spawnInterval) {
            // A null pick leaves the timer alone, so the next try comes a second later.
            if (const Handle<Transform>& point = Random().Pick(spawnPoints_)) SpawnAt(*point);
        }
        co_await WaitForSeconds(1);
    }
}

void AgentSpawner::SpawnAt(const Transform& point) {
    Spawn(agentPrefab, point.Position(), Euler(0, Random().Real(0, 360), 0), transform());
    timeAtLastSpawn_ = Time::Now();
}

}  // namespace quarry
