/*
 * Plays named clips by giving each a state with its own time and weight, and blends the states
 * that show into one pose a frame. Play and CrossFade set weights, targets and fade rates; Advance
 * then steps the states, poses the rig and retires what has ended, in that order, so that a
 * finished clip is still posed at its end. The states are built from the clips when first asked
 * for; until then the list is empty and nothing plays.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Rig.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Animation, BASE(Animated), CONFIGURED(clips, autoplay),
        STATE_AS(isPlaying, [](Animation& self) { return self.IsPlaying(); }), OPERATIONS(Rewind),
        OVERLOAD(Play, std::string), OVERLOAD(CrossFade, std::string, float), OVERLOAD(Stop),
        OVERLOAD(IsPlaying, std::string));

namespace {

/// How long the last pose of a finished clip takes to give way to the clips that play on.
constexpr float kLingerSeconds = 0.15f;

bool Displaces(const AnimationState& starter, const AnimationState& other, Stopping stopping) {
    return &other != &starter && (stopping == Stopping::All || other.layer == starter.layer);
}

}  // namespace

// `wrapMode` is declared before `clip_`, so it is read from the parameter before that is moved
// from. Swapping the declarations would break this.
AnimationState::AnimationState(std::string name, AssetPtr<AnimationClip> clip)
    : wrapMode(clip->wrap), name_(std::move(name)), clip_(std::move(clip)) {}

bool AnimationState::HasRunOut() const {
    return wrapMode == WrapMode::Once && (speed < 0 ? time <= 0 : time >= Length());
}

// Rewinds a forward state that stands at its end. A `Once` state that plays backwards gets no such
// help: started at time 0 it runs out in its first frame, so set its time to the end first.
void AnimationState::Begin() {
    if (!playing_ && speed > 0 && HasRunOut()) time = 0;
    playing_ = true;
}

void AnimationState::FadeTo(float weight, float seconds) {
    targetWeight_ = weight;
    // The rate is for the whole way from 0 to 1: with 0.5 seconds it is 2 a second, and a fade
    // that starts at weight 0.5 is over in 0.25 seconds.
    if (seconds > 0) {
        fadeRate_ = 1 / seconds;
    } else {
        weight_ = weight;
    }
}

void AnimationState::Halt() {
    playing_ = false;
    time = 0;
    FadeTo(0, 0);
}

ClipSet ClipSet::FromNode(const Node& node) {
    ClipSet set;
    for (const auto& [name, clip] : node.Entries()) {
        if (clip) set.byName.emplace_back(name.Text(), Assets::Load<AnimationClip>(clip));
    }
    return set;
}

std::vector<AnimationState>& Animation::States() {
    // Once filled, the list is not resized, which keeps the references that State gives out valid.
    // Clips added after that get no state.
    if (states_.empty()) {
        for (const auto& [name, clip] : clips.byName) states_.emplace_back(name, clip);
    }
    return states_;
}

AnimationState& Animation::State(std::string_view name) {
    const auto state = std::ranges::find(States(), name, &AnimationState::Name);
    if (state == states_.end()) throw ByNameError(fmt::format("'{}' has no animation '{}'", object().Name(), name));
    return *state;
}

bool Animation::Has(std::string_view name) const {
    return std::ranges::any_of(clips.byName, [&](const auto& clip) { return clip.first == name; });
}

void Animation::Play(std::string_view name, Stopping stopping) {
    CrossFade(name, 0, stopping);
}

void Animation::CrossFade(std::string_view name, float seconds, Stopping stopping) {
    AnimationState& state = State(name);
    state.Begin();
    state.FadeTo(1, OthersShow(state) ? seconds : 0);

    for (AnimationState& other : states_) {
        if (!Displaces(state, other, stopping)) continue;
        other.FadeTo(0, seconds);
        // A state that is already unseen ends here, such as one whose fade-in has not had a frame
        // yet. One that still has weight plays on while it fades, until Retire halts it.
        if (other.playing_ && other.weight_ == 0) other.Halt();
    }
}

void Animation::Stop() {
    for (AnimationState& state : states_) state.Halt();
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(states_, &AnimationState::IsPlaying);
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(states_, [&](const auto& state) { return state.IsPlaying() && state.Name() == name; });
}

void Animation::OnEnable() {
    Animated::OnEnable();
    if (!autoplay.empty()) Play(autoplay);
}

void Animation::Advance(float seconds) {
    bool shows = false;
    for (AnimationState& state : states_) {
        if (!state.playing_ && state.weight_ == 0) continue;
        Step(state, seconds);
        shows = true;
    }
    // With nothing to show the rig is left alone, so the last pose stands.
    if (!shows) return;

    Pose();
    for (AnimationState& state : states_) Retire(state);
}

void Animation::Step(AnimationState& state, float seconds) {
    if (state.weight_ != state.targetWeight_) {
        state.weight_ = MoveTowards(state.weight_, state.targetWeight_, state.fadeRate_ * seconds);
    }
    // A finished state that lingers still fades, but keeps the `shownTime_` of its last pose.
    if (!state.playing_) return;

    const float from = state.time;
    state.time += seconds * state.speed;
    PassEvents(*state.clip_, from, state.time, state.wrapMode);
    state.shownTime_ = state.clip_->TimeWithin(state.time, state.wrapMode);
    // Pinned to the clip so that a change of direction shows at once: at length 2, a time of 2.1
    // goes back to 2 rather than having to run off the excess.
    if (state.wrapMode == WrapMode::Hold) state.time = state.shownTime_;
}

void Animation::Pose() {
    const auto highestLayerBelow = [&](std::optional<int> limit) {
        std::optional<int> highest;
        for (const AnimationState& state : states_) {
            if (state.weight_ > 0 && (!limit || state.layer < *limit) && state.layer > highest) highest = state.layer;
        }
        return highest;
    };

    // From the highest layer down: with states on layers 0, 0 and 3, layer 3 is mixed first, then
    // NextLayer, then both on 0. An empty optional compares below any number, so the first
    // weighted state found sets `highest`.
    for (std::optional<int> layer = highestLayerBelow({}); layer;) {
        for (const AnimationState& state : states_) {
            if (state.weight_ > 0 && state.layer == layer) rig().Mix(*state.clip_, state.shownTime_, state.weight_);
        }
        layer = highestLayerBelow(layer);
        if (layer) rig().NextLayer();
    }
    rig().Apply();
}

void Animation::Retire(AnimationState& state) {
    if (!state.playing_) return;
    // The target is checked too, since a state that is about to fade in may also have weight 0.
    if (state.weight_ == 0 && state.targetWeight_ == 0) {
        state.Halt();
    } else if (state.HasRunOut()) {
        // Cleared before IsPlaying is asked, so that the answer is about the other states.
        state.playing_ = false;
        state.time = 0;
        state.FadeTo(0, IsPlaying() ? kLingerSeconds : 0);
    }
}

bool Animation::OthersShow(const AnimationState& state) const {
    return std::ranges::any_of(states_, [&](const auto& other) { return &other != &state && other.weight_ > 0; });
}

}  // namespace quarry
