#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// Shows the frames of the volume on its object in turn. Without a volume, the frames are the children whose names
/// begin with "frame", in any case.
class BasicAnimator : public Behaviour {
public:
    /// Seconds that each frame is shown.
    float Interval = 0.1f;
    bool PingPong = false;
    /// Otherwise it stops after one pass forwards, at its start frame.
    bool Loop = true;
    /// Any but the last.
    bool RandomStartFrame = false;
    bool PlayOnAwake = true;

    bool IsPlaying = false;
    int CurrentFrame = 0;
    int NumFrames = 0;

    void Play() { IsPlaying = true; }
    void Pause() { IsPlaying = false; }
    /// Stops and rewinds. What is shown only changes at the next step.
    void Reset();

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Returns whether that ended a pass.
    bool Advance();
    void ShowCurrentFrame();
    std::vector<Handle<Transform>> BakedFrames() const;

    Handle<Volume> voxelObject_;
    float currentFrameTime_ = 0;
    int direction_ = 1;
};

}  // namespace Kubrix
