/*
 * Plays animations in the Animate stage and sends out the events they pass. The system calls
 * `PlayFrame` on each running player at most once a frame. `PassEvents` only queues cues;
 * `PlayFrame` raises them after `Advance` has returned, so that receivers act on a finished pose.
 * `Raise` then finds the receivers and calls the operation on those that have it.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/Rig.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Run.h"

namespace quarry {

REFLECT(Animated, CONFIGURED(realTime));

class AnimationSystem : public System {
public:
    void NoteArrival() { arrived_ = true; }

    /// What a curve or an event switches on is posed in the same frame, or it would flash up in its rest pose.
    void OnStage(Stage stage) override {
        if (stage != Stage::Animate) return;
        const int frame = Time::FrameCount();
        // The first pass always runs, and another follows only if a player was enabled during the
        // last. The limit stops a chain of players enabling one another from holding up the frame.
        for (int pass = 0; pass == 0 || (arrived_ && pass < kMostPasses); ++pass) {
            arrived_ = false;
            for (const Handle<Animated>& player : FindAll<Animated>()) {
                // An earlier player may have destroyed or disabled this one. The frame number is
                // stored only for a running player, so one that is enabled later in the frame
                // still gets its turn, while those already played are skipped.
                if (!player || !player->Running() || std::exchange(player->playedInFrame_, frame) == frame) continue;
                Guarded(*player, "animation", [&] { player->PlayFrame(); });
            }
        }
    }

private:
    static constexpr int kMostPasses = 8;

    bool arrived_ = false;
};

namespace {

/// On the object or below it, or failing that above it.
Handle<Component> NearestOfClass(const Transform& from, const ClassInfo& type) {
    for (const Handle<Component>& below : from.object().GetAllInChildren<Component>(Include::Inactive)) {
        if (below->Class().IsA(type)) return below;
    }
    for (Handle<Transform> above = from.Parent(); above; above = above->Parent()) {
        if (const Handle<Component> found = above->object().Get(type.name)) return found;
    }
    return {};
}

/// Below the object, then below its parent, and so on.
Handle<Transform> NearestNamed(Transform& from, std::string_view name) {
    for (Handle<Transform> top = from; top; top = top->Parent()) {
        if (top->object().Name() == name) return top;
        if (const Handle<Transform> found = FindBelow(*top, name)) return found;
    }
    // Nothing in its own hierarchy has the name, so the whole scene is searched.
    const Handle<Object> elsewhere = FindByName(name);
    return elsewhere ? &elsewhere->transform() : nullptr;
}

}  // namespace

// Defined here, where `Rig` is a complete type, because the owning pointer needs that to delete
// it.
Animated::Animated() = default;
Animated::~Animated() = default;

Rig& Animated::rig() {
    if (!rig_) rig_ = std::make_unique<Rig>(transform());
    return *rig_;
}

void Animated::OnEnable() {
    Run::Get<AnimationSystem>().NoteArrival();
}

void Animated::PassEvents(const AnimationClip& clip, float from, float to, WrapMode mode) {
    if (clip.events.empty()) return;
    clip.ForEachStretch(from, to, mode, [&](float begin, float end) {
        // An event at the end of a stretch belongs to the next one, unless that begins somewhere else or never.
        const bool final = mode != WrapMode::PingPong && (end == 0 || end == clip.length);
        const auto first = dueEvents_.size();
        for (const AnimationClip::Cue& cue : clip.events) {
            const bool inside = cue.time >= std::min(begin, end) && cue.time <= std::max(begin, end);
            // A ping-pong turns round at its ends and begins its next stretch there, so taking the
            // end as final would raise that cue twice.
            if (inside && (final || cue.time != end)) dueEvents_.push_back(&cue);
        }
        // Cues are gathered in the clip's order, so a stretch played backwards has its own part of
        // the queue reversed, and earlier stretches stay as they are.
        if (end < begin) std::reverse(dueEvents_.begin() + first, dueEvents_.end());
    });
}

void Animated::PlayFrame() {
    Advance(realTime ? Time::RealDelta() : Time::Delta());
    // The queue is emptied into a temporary first, so a receiver that causes new cues to be queued
    // does not disturb this loop.
    for (const AnimationClip::Cue* cue : std::exchange(dueEvents_, {})) Raise(*cue);
}

void Animated::Raise(const AnimationClip::Cue& cue) {
    // An earlier cue may have destroyed this player, and the remaining ones are then dropped.
    if (!Life().Alive()) return;

    const Value self = Handle<Animated>(this);
    bool received = false;
    for (const Handle<Entity>& receiver : Receivers(cue)) {
        if (!receiver || !HasOperation(receiver->Class(), cue.operation)) continue;
        // Set before the call, so the error below reports a missing operation, not a call that
        // failed.
        received = true;
        Entity& callee = *receiver;
        Guarded(callee, cue.operation, [&] {
            // A cue without arguments first offers the player itself as the only one, and falls
            // back to a call with none.
            if (cue.arguments.empty() && TryCall(callee, cue.operation, {&self, 1})) return;
            TryCall(callee, cue.operation, ParseArguments(callee.Class(), cue.operation, cue.arguments));
        });
    }
    if (!received)
        Log::Error("{}: nothing on '{}' receives '{}'", cue.where.Where(), object().Name(), cue.where.Text());
}

std::vector<Handle<Entity>> Animated::Receivers(const AnimationClip::Cue& cue) const {
    // A copy of the list, so that a receiver may add or remove components while the cue is being
    // delivered.
    if (!cue.type) return {object().Components().begin(), object().Components().end()};

    const Handle<Transform> target = cue.objectName.empty() ? transform() : NearestNamed(transform(), cue.objectName);
    if (!target) return {};
    if (cue.type == &target->object().Class()) return {target->object()};
    return {NearestOfClass(*target, *cue.type)};
}

}  // namespace quarry
