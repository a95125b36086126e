/*
 * Runs a state machine over clips: code writes parameters, and once a frame Advance picks a due
 * transition, steps the current state and the one being faded in, applies the mixed pose and turns
 * the head. `fade_` and `next_` are set and cleared together, and `next_` becomes current when the
 * fade ends. Entering and leaving are queued as notices and told last, when the frame's work on
 * the animator is done. Parameters are kept as floats in the controller's order, with 0 for false.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Animator, BASE(Animated), CONFIGURED(controller, speed, applyRootMotion, head), STATE(bodyPosition),
        STATE_AS(state, &Animator::CurrentStateName),
        OPERATIONS(SetFloat, SetInteger, SetBool, SetTrigger, GetFloat, GetInteger, GetBool));

namespace {

/// Degrees from the way that the figure faces.
constexpr float kWidestHeadTurn = 75;

}  // namespace

// Stores 1 on an active object and 0 on an inactive one. The name is looked up either way, so an
// unknown one throws in both cases.
void Animator::SetTrigger(std::string_view name) {
    Parameter(name) = object().Active();
}

AnimatorStateInfo Animator::CurrentState() const {
    // Until its first frame it stands at the start of its first state.
    if (!current_ && controller) return Describe(Visit{&controller->states.front()});
    return Describe(current_);
}

AnimatorStateInfo Animator::NextState() const {
    return Describe(next_);
}

std::string Animator::CurrentStateName() const {
    if (current_) return current_->state->name;
    return controller ? controller->states.front().name : "";
}

// The length is that of the mixture last chosen, so it can change during a stay in a state that
// blends.
AnimatorStateInfo Animator::Describe(const std::optional<Visit>& visit) {
    if (!visit) return {};
    const AnimatorState& state = *visit->state;
    return {state.fullPathHash, state.shortNameHash, visit->normalizedTime, state.MixtureAt(visit->choice).length};
}

float& Animator::Parameter(std::string_view name) {
    const std::optional<int> index = controller ? controller->FindParameter(name) : std::nullopt;
    if (!index) throw ByNameError(fmt::format("the animator of '{}' has no parameter '{}'", object().Name(), name));
    return Parameters()[*index];
}

// Filled with the initial values at first use and again after LeaveScene. Needs a controller,
// which Parameter and Advance check beforehand.
std::vector<float>& Animator::Parameters() {
    if (parameters_.empty()) {
        for (const auto& parameter : controller->parameters) parameters_.push_back(parameter.initial);
    }
    return parameters_;
}

// Empties rather than resets: the next use reloads the initial parameters, and the next Advance
// enters the first state anew. `fade_` must go along with `next_`, which Advance dereferences
// whenever a fade is set.
void Animator::LeaveScene() {
    parameters_.clear();
    current_.reset();
    next_.reset();
    fade_ = nullptr;
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    seconds *= speed;

    if (!current_) current_ = BeginVisit(controller->states.front());
    // Code that sets a trigger until it sees the new state must not leave one over.
    if (fade_) UseUpTriggers(*fade_);
    // A fade ends the frame after its time is up, so that code sees even the shortest one.
    if (fade_ && fadeTime_ >= fade_->fadeSeconds) FinishFade();
    if (const AnimatorTransition* transition = DueTransition()) Take(*transition);

    float fadedIn = 0;
    if (fade_) {
        // A negative speed plays the clips backwards, but the fade still moves forward.
        fadeTime_ += std::abs(seconds);
        // `fadeSeconds` is not 0 here, since Take finishes such a fade at once. At 0.05 of 0.2
        // seconds the new state weighs 0.25 and the old one 0.75.
        fadedIn = Clamp01(fadeTime_ / fade_->fadeSeconds);
        Step(*next_, seconds, fadedIn);
    }
    Step(*current_, seconds, 1 - fadedIn);

    // Takes back the last look-at turn before posing. If no clip drives the head, the turns would
    // otherwise add up from frame to frame.
    if (const auto unturned = std::exchange(unturnedHead_, {}); unturned && head) head->SetLocalRotation(*unturned);
    rig().Apply();
    if (head) TurnHead();
    bodyPosition = transform().Position();
    TellBehaviours();
}

// Transitions from any state come first and may cut a fade short; the current state's own wait
// until the fade is over. In each list the first that holds wins.
const AnimatorTransition* Animator::DueTransition() {
    const AnimatorState* heading = next_ ? next_->state : current_->state;
    const auto isTrigger = [&](const AnimatorCondition& c) { return controller->parameters[c.parameter].trigger; };
    for (const AnimatorTransition& transition : controller->fromAnyState) {
        // Only a trigger starts a state afresh: any other condition would do so in every frame.
        const bool restarts = &controller->states[transition.destination] == heading;
        if (Holds(transition) && (!restarts || std::ranges::any_of(transition.conditions, isTrigger)))
            return &transition;
    }
    if (fade_) return nullptr;

    for (const AnimatorTransition& transition : current_->state->transitions) {
        if (Holds(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::Holds(const AnimatorTransition& transition) {
    // Time counts on through the rounds, so an exit time of 1.5 waits for the middle of the second
    // round and stays met from then on. At 0 there is no wait.
    if (transition.exitTime > 0 && current_->normalizedTime < transition.exitTime) return false;
    return std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
        return condition.HoldsFor(Parameters()[condition.parameter]);
    });
}

void Animator::UseUpTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (controller->parameters[condition.parameter].trigger) Parameters()[condition.parameter] = 0;
    }
}

void Animator::Take(const AnimatorTransition& transition) {
    UseUpTriggers(transition);
    // Cuts a running fade short: its target becomes the current state, so that the new fade starts
    // from there. This has to happen before `next_` is overwritten.
    if (fade_) FinishFade();

    next_ = BeginVisit(controller->states[transition.destination]);
    fade_ = &transition;
    fadeTime_ = 0;
    if (transition.fadeSeconds == 0) {
        FinishFade();
        // With no overlap, the old state is left before the new one is entered.
        std::swap(notices_.back(), notices_[notices_.size() - 2]);
    }
}

// Needs a filled `next_`. The visit is moved over with its time, so the clip goes on from where
// the fade had brought it.
void Animator::FinishFade() {
    notices_.push_back({current_->state, &StateBehaviour::OnStateExit});
    current_ = std::exchange(next_, {});
    fade_ = nullptr;
}

// Reads the chooser once. Step reads it again just for states that blend; the others keep their
// choice for the whole stay.
Animator::Visit Animator::BeginVisit(const AnimatorState& state) {
    notices_.push_back({&state, &StateBehaviour::OnStateEnter});
    return {&state, 0, state.chooser ? Parameters()[*state.chooser] : 0};
}

void Animator::Step(Visit& visit, float seconds, float weight) {
    const AnimatorState& state = *visit.state;
    if (state.blends) visit.choice = Parameters()[*state.chooser];
    const AnimatorState::Mixture mixture = state.MixtureAt(visit.choice);

    const float before = visit.normalizedTime;
    // Counts up even for a state with negative speed; `inClip` below does the reversing. At speed
    // -1 and length 2, half a second takes this from 0 to 0.25 and the clip from 2 to 1.5.
    visit.normalizedTime += seconds * std::abs(state.speed) / mixture.length;

    // Two mixed clips are two takes of one motion, so only the stronger raises its events.
    const auto& leading = mixture.shares[mixture.shares[1].weight > mixture.shares[0].weight];
    // Both clips are placed by the same count of rounds, each scaled by its own length, so takes
    // of different lengths keep in step.
    for (const auto& share : mixture.shares) {
        if (share.weight == 0) continue;
        const AnimationClip& clip = *share.clip;
        const auto inClip = [&](float rounds) { return (state.speed < 0 ? 1 - rounds : rounds) * clip.length; };
        const float from = inClip(before);
        const float to = inClip(visit.normalizedTime);

        rig().Mix(clip, clip.TimeWithin(to, clip.wrap), weight * share.weight);
        if (&share == &leading) PassEvents(clip, from, to, clip.wrap);
        if (applyRootMotion && clip.travel) Travel(clip, from, to, weight * share.weight);
    }
}

// Summed by stretches so that a loop's jump to its start does not carry the figure back. If z goes
// evenly from 0 to 4 in 2 seconds, playing from 1.5 to 2.5 gains 1 and 1, where the plain
// difference of the two places would be -2.
void Animator::Travel(const AnimationClip& clip, float from, float to, float weight) {
    clip.ForEachStretch(from, to, clip.wrap, [&](float begin, float end) {
        const auto gain = [&](const Curve& curve) { return weight * (curve.At(end) - curve.At(begin)); };
        transform().Translate({gain(clip.travel->x), gain(clip.travel->y), gain(clip.travel->z)});
        if (const float degrees = gain(clip.travel->turn); degrees != 0) transform().Rotate({0, degrees, 0});
    });
}

void Animator::TurnHead() {
    // Called even at weight 0, since a handler may be what raises it. It may also clear `head`,
    // hence the second check.
    Notify<LookAtHandler>(object(), "OnLookAtPass", [](LookAtHandler& handler) { handler.OnLookAtPass(); });
    if (lookAtWeight_ == 0 || !head) return;

    const Vec3 sight = RotateTowards(transform().Forward(), lookAtPosition_ - head->Position(), kWidestHeadTurn);
    // Saved before the turn, for Advance to restore in the next frame.
    unturnedHead_ = head->LocalRotation();
    head->SetRotation(Slerp(head->Rotation(), LookRotation(sight), lookAtWeight_));
}

void Animator::TellBehaviours() {
    if (notices_.empty()) return;
    // The queue is moved out first, so the loop runs on its own list whatever a behaviour does to
    // the animator.
    for (const Notice& notice : std::exchange(notices_, {})) {
        for (const ClassInfo* type : notice.state->behaviours) {
            // Checked before every call, because the previous behaviour may have destroyed this
            // animator.
            if (!Life().Alive()) return;
            const Handle<Component> added = object().Get(type->name);
            // The cast relies on each listed class deriving from StateBehaviour. The call through
            // the member pointer is virtual and reaches the class's own override.
            auto& behaviour = static_cast<StateBehaviour&>(added ? *added : object().Add(*type, [](Component&) {}));
            Guarded(behaviour, "state change", [&] { (behaviour.*notice.call)(*this); });
        }
    }
}

}  // namespace quarry
