#pragma once

#include <algorithm>

#include "core/Locator.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Inspect.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"
#include "support/InputTest.h"

namespace quarry {

/// The game's own player on the obstacle course.
class PlayerTest : public InputTest {
protected:
    /// The x of each of the course's lanes.
    enum Lane {
        kPlatform = -26,
        kOpen = 0,
        kHalfSteps = 24,
        kWholeSteps = 30,
        kRamp = 36,
        kSteepSlope = 42,
        kLowCeiling = 48,
        kWall = 54,
        kLadder = 61,
        kLedge = 65,
        kPool = 76,
    };

    /// Leaves the player standing at the start of a lane, facing along it and ready to jump.
    void Begin(Lane lane = kOpen) {
        Open("Level0Course");
        Seconds(0.6f);
        PlaceFeet({lane, 0, 0});
        Seconds(0.5f);
    }

    static FPSPlayer& Player() { return *Locator::Get<FPSPlayer>(); }
    static FPSRigidBodyWalker& Walker() { return *Player().FPSWalkerComponent; }
    static Transform& Eyes() { return *Walker().CameraObj->transform().Child(0); }

    static Vec3 Feet() { return Walker().position() + kDown * (Walker().capsule()->Height() / 2); }
    static void PlaceFeet(Vec3 place) { Walker().Teleport(place + Walker().position() - Feet()); }
    /// Degrees up.
    static void Pitch(float degrees) { Player().MouseLookComponent->rotationY = degrees; }

    /// Plays on, and returns the mean velocity.
    Vec3 VelocityOver(float seconds) {
        const Vec3 from = Player().transform().Position();
        Seconds(seconds);
        return (Player().transform().Position() - from) / seconds;
    }
    /// Plays on, and returns the greatest height of the feet.
    float PeakOver(float seconds) {
        float peak = Feet().y;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames(1);
            peak = std::max(peak, Feet().y);
        }
        return peak;
    }
    void HoldFor(Key key, float seconds) {
        Hold(key);
        Seconds(seconds);
        Release(key);
        Frames(3);
    }

    static int Heard(std::string_view sound) { return Run::Get<Mixer>().TimesStarted(sound); }
    /// A visible label reads just this.
    static bool Labelled(const std::string& text) { return std::ranges::count(Inspect::VisibleLabels(), text) > 0; }
};

}  // namespace quarry
