#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace quarry {

/// One named clip of an `Animation`, and how far it has been played.
class AnimationState {
public:
    AnimationState(std::string name, AssetPtr<AnimationClip> clip);

    /// Negative plays backwards.
    float speed = 1;
    /// Seconds into the clip. It counts on through the rounds of a loop.
    float time = 0;
    /// A higher layer covers a lower one wherever both drive the same value.
    int layer = 0;
    WrapMode wrapMode;

    const std::string& Name() const { return name_; }
    float Length() const { return clip_->length; }
    bool IsPlaying() const { return playing_; }

    /// 0 at the start of the clip and 1 at its end.
    float NormalizedTime() const { return time / Length(); }
    void SetNormalizedTime(float normalized) { time = normalized * Length(); }

private:
    friend class Animation;

    bool HasRunOut() const;
    void Begin();
    void FadeTo(float weight, float seconds);
    void Halt();

    std::string name_;
    AssetPtr<AnimationClip> clip_;
    bool playing_ = false;
    /// Where it was last posed, in seconds within the clip.
    float shownTime_ = 0;
    float weight_ = 0;
    float targetWeight_ = 0;
    /// Weight per second.
    float fadeRate_ = 0;
};

/// The clips of an `Animation` by state name, in the order in which they are written.
struct ClipSet {
    std::vector<std::pair<std::string, AssetPtr<AnimationClip>>> byName;

    static ClipSet FromNode(const Node& node);
};

/// Which other states a state stops when it starts.
enum class Stopping { SameLayer, All };

/// The clip player: code plays, stops and cross-fades its states by name. An unknown name throws.
class Animation : public Animated {
public:
    ClipSet clips;
    /// The state that plays whenever the component is enabled.
    std::string autoplay;

    /// Valid for as long as the component is.
    AnimationState& State(std::string_view name);
    std::vector<AnimationState>& States();
    bool Has(std::string_view name) const;

    /// Neither rewinds a state that is playing already.
    void Play(std::string_view name, Stopping stopping = Stopping::SameLayer);
    /// With nothing else to fade from, the state has its full weight at once.
    void CrossFade(std::string_view name, float seconds = 0.3f, Stopping stopping = Stopping::SameLayer);

    void Rewind(std::string_view name) { State(name).time = 0; }
    /// Stopping rewinds, and leaves the pose as it stands.
    void Stop(std::string_view name) { State(name).Halt(); }
    void Stop();

    bool IsPlaying() const;
    /// False for an unknown name.
    bool IsPlaying(std::string_view name) const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;

    void Step(AnimationState& state, float seconds);
    void Pose();
    void Retire(AnimationState& state);
    bool OthersShow(const AnimationState& state) const;

    std::vector<AnimationState> states_;
};

}  // namespace quarry
