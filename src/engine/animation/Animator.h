#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/content/Asset.h"

namespace quarry {

class Animator;
struct AnimationClip;
struct AnimatorController;
struct AnimatorState;
struct AnimatorTransition;

/// The hash of a state's full path: "Base Layer.Idle" for a plain name, the name itself when it has a dot.
constexpr int StateHash(std::string_view fullPath) {
    std::uint32_t hash = 2166136261u;
    for (const char c : fullPath) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

/// A state as an animator is playing it. The empty record stands for no state.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// 1 after one round of its clip, and counting on.
    float normalizedTime = 0;
    /// Seconds a round.
    float length = 0;

    /// By the full path, or by what follows its last dot.
    bool IsName(std::string_view name) const {
        return StateHash(name) == fullPathHash || StateHash(name) == shortNameHash;
    }
};

/// The base of the classes that a state lists under `behaviours`. The animator adds one to its own object when it
/// first needs it. A state is entered when the fade into it begins, and left when the fade out of it ends.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// For components beside an animator that has a `head`: called every frame between posing and turning the head.
class LookAtHandler {
public:
    virtual void OnLookAtPass() = 0;

protected:
    ~LookAtHandler() = default;
};

/// Plays a state machine of clips that code steers through parameters; an undeclared parameter throws.
/// Disabling it pauses it. Switching its object off puts states and parameters back to their start.
class Animator : public Animated {
public:
    AssetPtr<AnimatorController> controller;
    float speed = 1;
    /// The clips' `travel` moves and turns the object.
    bool applyRootMotion = true;
    /// What the look-at pass turns.
    Handle<Transform> head;

    /// Where the figure stood in the world when it was last posed.
    Vec3 bodyPosition{};

    void SetFloat(std::string_view name, float value) { Parameter(name) = value; }
    void SetInteger(std::string_view name, int value) { Parameter(name) = static_cast<float>(value); }
    void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
    /// It stays set until a transition uses it up. An inactive object ignores it.
    void SetTrigger(std::string_view name);

    float GetFloat(std::string_view name) { return Parameter(name); }
    int GetInteger(std::string_view name) { return RoundToInt(Parameter(name)); }
    bool GetBool(std::string_view name) { return Parameter(name) != 0; }

    /// During a fade, the state that is being left.
    AnimatorStateInfo CurrentState() const;
    /// The state that is being faded in; empty when there is no fade.
    AnimatorStateInfo NextState() const;
    /// As the controller writes it.
    std::string CurrentStateName() const;

    /// It has a controller and its object is active.
    bool IsInitialized() const { return controller && object().Active(); }

    /// A point in the world, and how much the head heeds it, from 0 to 1.
    void SetLookAtPosition(Vec3 position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }

private:
    /// A stay in one state.
    struct Visit {
        const AnimatorState* state;
        float normalizedTime = 0;
        /// The value that chooses among the state's clips.
        float choice = 0;
    };

    /// Behaviours hear of a change once the frame's pose is complete, since they may do anything to the animator.
    struct Notice {
        const AnimatorState* state;
        void (StateBehaviour::*call)(Animator&);
    };

    void LeaveScene() override;
    void Advance(float seconds) override;

    float& Parameter(std::string_view name);
    std::vector<float>& Parameters();

    const AnimatorTransition* DueTransition();
    bool Holds(const AnimatorTransition& transition);
    void UseUpTriggers(const AnimatorTransition& transition);
    void Take(const AnimatorTransition& transition);
    void FinishFade();
    static AnimatorStateInfo Describe(const std::optional<Visit>& visit);
    Visit BeginVisit(const AnimatorState& state);
    void Step(Visit& visit, float seconds, float weight);
    void Travel(const AnimationClip& clip, float from, float to, float weight);
    void TellBehaviours();
    void TurnHead();

    std::vector<float> parameters_;
    std::optional<Visit> current_;
    std::optional<Visit> next_;
    const AnimatorTransition* fade_ = nullptr;
    float fadeTime_ = 0;
    std::vector<Notice> notices_;

    Vec3 lookAtPosition_{};
    float lookAtWeight_ = 0;
    /// The head's local rotation before the look-at pass turned it.
    std::optional<Quat> unturnedHead_;
};

}  // namespace quarry
