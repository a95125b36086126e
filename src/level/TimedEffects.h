#pragma once

#include "level/SelfHiding.h"

namespace quarry {

/// These two hide their object some seconds after each time that it is shown.
class ExplosionDestroy : public SelfHiding {
public:
    float secondsToDestroy = 0;

private:
    void OnEnable() override { Start("DestroyExplosion", HideAfter(secondsToDestroy)); }
};

class timedDeactivate : public SelfHiding {
public:
    int time = 0;

private:
    void OnEnable() override;
};

/// Makes a muzzle flash flicker in size and roll while game time passes.
class MuzzleFX : public Behaviour {
public:
    /// The smallest size; the largest is three times that.
    float scaleParam = 0.5f;
    Vec3 scaleVector = kOne;
    /// The greatest roll, in right angles.
    float rotationSpeed = 0.5f;

private:
    void OnFrame() override;
};

/// Plays a list of effects, at most one a frame. The four lists share their index.
class _UIParticleSpawner : public Behaviour {
public:
    std::vector<Handle<Object>> particleList;
    /// Seconds after the start, and seconds of life.
    std::vector<float> particleSpawnTime, particleDestroyTime;
    std::vector<Handle<Transform>> customPositions;

private:
    void OnStart() override { Start(SpawnInTurn()); }

    Routine SpawnInTurn();
};

/// Makes the thirteenth material of its renderer hide what lies behind it.
class ZbufferFix : public Behaviour {
    void OnStart() override;
};

}  // namespace quarry
