/*
 * Steps through frames at a fixed interval, either in a Volume or by activating one child at a
 * time. OnFrame waits for the interval, lets Advance choose the next frame and then shows it.
 */
#include "voxel/BasicAnimator.h"

#include <cctype>

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "voxel/Cadence.h"

namespace Kubrix {
namespace {

bool IsFrameName(std::string_view name) {
    constexpr std::string_view kPrefix = "frame";
    const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
    // A name shorter than the prefix fails, as the lengths differ.
    return std::ranges::equal(name.substr(0, kPrefix.size()), kPrefix, {}, lowered);
}

}  // namespace

REFLECT(BasicAnimator, CONFIGURED(Interval, PingPong, Loop, RandomStartFrame, PlayOnAwake),
        STATE(IsPlaying, CurrentFrame, NumFrames), OPERATIONS(Play, Pause, Reset));

void BasicAnimator::OnCreate() {
    voxelObject_ = Get<Volume>();
    NumFrames = voxelObject_ ? voxelObject_->NumFrames() : static_cast<int>(BakedFrames().size());
    // Needs NumFrames for the random start, and clears IsPlaying, so it must stand between these
    // two assignments.
    Reset();
    IsPlaying = PlayOnAwake;
}

void BasicAnimator::Reset() {
    IsPlaying = false;
    CurrentFrame = RandomStartFrame && NumFrames > 1 ? Random().Int(0, NumFrames - 1) : 0;
    currentFrameTime_ = 0;
    direction_ = 1;
}

void BasicAnimator::OnFrame() {
    // Time only adds up while playing, because IntervalPassed is tested last.
    if (!IsPlaying || NumFrames < 1 || !IntervalPassed(currentFrameTime_, Interval)) return;
    if (Advance() && !Loop) Reset();
    ShowCurrentFrame();
}

// With three frames and PingPong the order is 0, 1, 2, 2, 1, 0, 1: the last frame is shown twice
// at the turn, the first once. Without PingPong, 2 is followed by 0.
bool BasicAnimator::Advance() {
    CurrentFrame += direction_;
    if (direction_ < 0 ? CurrentFrame > 0 : CurrentFrame < NumFrames) return false;

    const bool turnsBack = direction_ > 0 && PingPong;
    CurrentFrame = turnsBack ? NumFrames - 1 : 0;
    direction_ = turnsBack ? -1 : 1;
    return true;
}

void BasicAnimator::ShowCurrentFrame() {
    if (voxelObject_) return voxelObject_->SetFrame(CurrentFrame);
    int number = 0;
    for (const Handle<Transform>& frame : BakedFrames()) frame->object().SetActive(number++ == CurrentFrame);
}

std::vector<Handle<Transform>> BasicAnimator::BakedFrames() const {
    std::vector<Handle<Transform>> frames = transform().Children();
    std::erase_if(frames, [](const Handle<Transform>& child) { return !IsFrameName(child->object().Name()); });
    return frames;
}

}  // namespace Kubrix
