#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;
class AudioSource;
class CubePickupManager;

/// Carries out a tank's state every frame, and holds its sounds.
class TankAIController : public Behaviour {
public:
    /// Places in `audioFX`.
    enum Sound { EngineIdle, Shot, TurretTurning, EngineMoving };

    std::array<AssetPtr<AudioClip>, 4> audioFX;
    /// The engine's source.
    Handle<AudioSource> idleSound;
    /// With none, the level's.
    Handle<CubePickupManager> CubeManager;

    /// Carries on when that sound is playing already.
    void PlayEngine(Sound sound) const;

private:
    void OnStart() override;
    void OnFrame() override;

    void Burst() const;
};

}  // namespace quarry
