#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;

/// The sounds of the player's feet, by surface.
class Footsteps : public Behaviour {
public:
    using Sounds = std::vector<AssetPtr<AudioClip>>;

    /// Dirt also stands for every surface that has no set of its own.
    Sounds dirtSteps, woodSteps, metalSteps, stoneSteps, waterSounds, climbSounds, proneSteps;
    float dirtStepVol = 1, woodStepVol = 1, metalStepVol = 1, stoneStepVol = 1, waterSoundVol = 1, climbSoundVol = 1,
          proneStepVol = 1;
    AssetPtr<AudioClip> dirtLand, woodLand, metalLand, stoneLand, waterLand;
    /// The armour suit's heavier set, which stands in for the first of the dirt steps. No longer than `dirtSteps`.
    Sounds dirtStepsDino;
    float dirtStepdinoVol = 1;
    AssetPtr<AudioClip> dirtLandDino;

    /// The tag of the ground under the player.
    std::string materialType;
    /// The last step that was chosen.
    AssetPtr<AudioClip> footStepClip;
    float volumeAmt = 1;

    void FootstepSfx();
    const AssetPtr<AudioClip>& LandingOn(std::string_view surface) const;
    /// Unsetting puts back what the last setting replaced, so a second setting in a row leaves the heavy set in place.
    void SetDinoSteps();
    void UnsetDinoSteps();

private:
    /// Returns whether the set had anything to choose from.
    bool Choose(const Sounds& sounds, float volume);
    void ChooseForGround();

    /// What the heavy set has replaced, while it has.
    bool heavy_ = false;
    Sounds dirtStepsbackup_;
    float dirtStepVolbackup_ = 1;
    AssetPtr<AudioClip> dirtLandBackup_;
};

}  // namespace quarry
