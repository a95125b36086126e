/*
 * Registers small effect components and holds the bodies too long for their header.
 */
#include "core/SceneHelpers.h"

#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"

namespace quarry {

REFLECT(SineScaler, CONFIGURED(rate, midScale, ratio), STATE(scale), OPERATIONS(PingPong));
REFLECT(RotateLevels, CONFIGURED(rotationSpeed, space));
REFLECT(DelegateDispatcher, CONFIGURED(eventToDispatch), OPERATIONS(dispatchEvent));
REFLECT(PlayAudio);
REFLECT(iOSGameObjectEnabler);
REFLECT(TestButtonScript, OPERATIONS(TestButton));
REFLECT(TextureManager, CONFIGURED(m_DeathScriptTextureButtons, m_LevelWonTextureButtons));

void SineScaler::OnFrame() {
    // The sine runs from -1 to 1, so the pulse is even by factor: `midScale` 1 and `ratio` 2 give
    // 0.5 to 2.
    scale = Vec2(midScale * std::pow(ratio, std::sin(Time::Now() * rate)));
    transform().SetLocalScale({scale, 0});
}

void SineScaler::PingPong() {
    // Leaves `scale` alone, so that field keeps the last value `OnFrame` gave it.
    transform().SetLocalScale(Vec3(quarry::PingPong(Time::Now() * rate, ratio)));
}

void PlayAudio::OnEnable() {
    Get<AudioSource>()->Play();
}

void TextureManager::OnCreate() {
    KeepFirst(instance_, *this);
}

}  // namespace quarry
