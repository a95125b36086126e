#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;
class CubePickup;
class Material;

/// A level's pool of currency cubes. It only grows, so after the first few bursts a burst creates nothing.
class CubePickupManager : public Behaviour {
public:
    static constexpr int CubesPerEnemy = 10;

    /// Its children at creation are the first cubes of the pool.
    Handle<Transform> poolTransform;
    Handle<Object> CubePrefab;
    AssetPtr<AudioClip> pickupSound;
    AssetPtr<AudioClip> explosionSound;

    std::vector<Handle<CubePickup>> pool;

    /// One burst, coloured from the picture of `skin`; white without one.
    void SpawnBlocks(Vec3 position, const AssetPtr<Material>& skin);
    void PlaySound();

private:
    void OnCreate() override;

    void Adopt(Handle<CubePickup> cube);
};

/// One burst from `manager`, or else from the level's. A scene without cubes gets none.
void BurstIntoCubes(Vec3 position, const AssetPtr<Material>& skin, Handle<CubePickupManager> manager = {});

}  // namespace quarry
