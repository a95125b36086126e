/*
 * Picks a clip and a volume for one footstep from the walker's posture and surroundings, and has
 * the player voice it. Steps on the ground go by the tag in `materialType`, while landings are
 * looked up by the tag that the caller passes. The armour suit swaps clips inside the dirt set
 * itself, so the choosing code needs no case for it.
 */
#include "player/Footsteps.h"

#include "core/Layers.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace quarry {
namespace {

/// Seconds after a landing in which its thud stands for the steps.
constexpr float kLandingSeconds = 0.3f;

}  // namespace

REFLECT(Footsteps,
        CONFIGURED(dirtSteps, woodSteps, metalSteps, stoneSteps, waterSounds, climbSounds, proneSteps, dirtStepVol,
                   woodStepVol, metalStepVol, stoneStepVol, waterSoundVol, climbSoundVol, proneStepVol, dirtLand,
                   woodLand, metalLand, stoneLand, waterLand, dirtStepsDino, dirtStepdinoVol, dirtLandDino),
        STATE(materialType, volumeAmt), OPERATIONS(FootstepSfx, SetDinoSteps, UnsetDinoSteps));

void Footsteps::FootstepSfx() {
    const FPSRigidBodyWalker& walker = *Get<FPSRigidBodyWalker>();
    bool audible = false;
    // The first state that holds decides alone: a prone player in water makes the prone sound, and
    // if that set is empty the step is silent.
    if (walker.prone) {
        audible = Choose(proneSteps, proneStepVol);
    } else if (walker.climbing) {
        audible = Choose(climbSounds, climbSoundVol);
    } else if (walker.inWater) {
        // After a landing at 10.0, steps on the ground stay silent until just past 10.3.
        audible = Choose(waterSounds, waterSoundVol);
    } else if (walker.grounded && Time::Now() > walker.landStartTime + kLandingSeconds) {
        ChooseForGround();
        audible = true;
    }
    if (audible) Get<FPSPlayer>()->Say(footStepClip, volumeAmt);
}

bool Footsteps::Choose(const Sounds& sounds, float volume) {
    if (sounds.empty()) return false;
    footStepClip = Random().Pick(sounds);
    volumeAmt = volume;
    return true;
}

void Footsteps::ChooseForGround() {
    if (materialType == Tag::Wood) {
        Choose(woodSteps, woodStepVol);
    } else if (materialType == Tag::Metal) {
        Choose(metalSteps, metalStepVol);
    } else if (materialType == Tag::Stone) {
        Choose(stoneSteps, stoneStepVol);
    } else {
        Choose(dirtSteps, dirtStepVol);
    }
}

const AssetPtr<AudioClip>& Footsteps::LandingOn(std::string_view surface) const {
    if (surface == Tag::Water) return waterLand;
    if (surface == Tag::Wood) return woodLand;
    if (surface == Tag::Metal) return metalLand;
    if (surface == Tag::Stone) return stoneLand;
    return dirtLand;
}

void Footsteps::SetDinoSteps() {
    // With three heavy clips and five dirt clips, the first three entries are swapped and the last
    // two can still be picked.
    const size_t count = std::min(dirtStepsDino.size(), dirtSteps.size());
    dirtStepsbackup_.assign(count, nullptr);
    for (size_t i = 0; i < count; ++i) dirtStepsbackup_[i] = std::exchange(dirtSteps[i], dirtStepsDino[i]);
    dirtStepVolbackup_ = std::exchange(dirtStepVol, dirtStepdinoVol);
    dirtLandBackup_ = std::exchange(dirtLand, dirtLandDino);
    heavy_ = true;
}

void Footsteps::UnsetDinoSteps() {
    // Without a set in force the backups hold nothing of use: restoring them would clear the
    // landing clip and reset the volume to 1.
    if (!std::exchange(heavy_, false)) return;
    for (size_t i = 0; i < dirtStepsbackup_.size() && i < dirtSteps.size(); ++i) dirtSteps[i] = dirtStepsbackup_[i];
    dirtStepVol = dirtStepVolbackup_;
    dirtLand = dirtLandBackup_;
}

}  // namespace quarry
