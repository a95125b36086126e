/*
 * Drives small visual effects: delayed hiding, a flickering muzzle flash, a timed list of
 * particles and a depth setting for one material. The hiding and the particle list run as
 * routines, the flash works anew in each frame, and the material is set once at the start.
 */
#include "level/TimedEffects.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace quarry {

REFLECT(ExplosionDestroy, CONFIGURED(secondsToDestroy));
REFLECT(timedDeactivate, CONFIGURED(time));
REFLECT(MuzzleFX, CONFIGURED(scaleParam, scaleVector, rotationSpeed));
REFLECT(_UIParticleSpawner, CONFIGURED(particleList, particleSpawnTime, particleDestroyTime, customPositions));
REFLECT(ZbufferFix);

void timedDeactivate::OnEnable() {
    Log::Info("Start timer");
    Start("DeactivateCountdown", HideAfter(static_cast<float>(time)));
}

void MuzzleFX::OnFrame() {
    // Frames go on at time scale 0, so without this the flash would flicker in a stopped game.
    if (Time::Scale() == 0) return;
    // One random factor serves all three axes, which keeps the proportions: a `scaleParam` of 0.5
    // gives 0.5 to 1.5 times `scaleVector`.
    transform().SetLocalScale(scaleVector * Random().Real(scaleParam, 3 * scaleParam));
    const Vec3 angles = transform().LocalAngles();
    transform().SetLocalAngles({angles.x, angles.y, Random().Real(0, 90 * rotationSpeed)});
}

Routine _UIParticleSpawner::SpawnInTurn() {
    float timer = 0;
    // Effects come strictly in list order, because `next` moves on only after a spawn. With times
    // of 1 and 0.5, the second waits for the first and follows one frame later.
    for (std::size_t next = 0; next < particleList.size();) {
        timer += Time::Delta();
        if (timer >= particleSpawnTime.at(next)) {
            const Transform& marker = *customPositions.at(next);
            Destroy(Spawn(particleList[next], marker.Position(), marker.Rotation()), particleDestroyTime.at(next));
            ++next;
        }
        co_await NextFrame();
    }
}

void ZbufferFix::OnStart() {
    constexpr std::size_t kMaterial = 12;
    const auto renderer = Get<Renderer>();
    if (renderer && renderer->OwnMaterials().size() > kMaterial) renderer->OwnMaterials()[kMaterial]->depthWrite = true;
}

}  // namespace quarry
