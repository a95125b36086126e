/*
 * Reloads the first scene of the build list on R, quits on Back or Pause, and plays the debris
 * sound for its callers, silently doing nothing when the particle system or its audio source is
 * absent.
 */
#include "voxel/demos/DemoKeys.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "voxel/VoxelParticleSystem.h"

namespace Kubrix {

REFLECT(DemoKeys, OPERATIONS(Restart));

void DemoKeys::Restart() {
    Scenes::Load(Scenes::BuildList().at(0));
}

void DemoKeys::OnFrame() {
    if (Input::Pressed(Key::R)) Restart();
    if (Input::Pressed(Key::Back) || Input::Pressed(Key::Pause)) Application::Quit();
}

void PlayDebrisSound() {
    if (!VoxelParticleSystem::Instance) return;
    if (const auto sound = VoxelParticleSystem::Instance->Get<AudioSource>()) sound->Play();
}

}  // namespace Kubrix
