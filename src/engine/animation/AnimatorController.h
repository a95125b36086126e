#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace quarry {

struct ClassInfo;

/// Parameters and states are referred to by their place in the controller's lists.
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    int parameter;
    Test test;
    float operand;

    bool HoldsFor(float value) const;
};

struct AnimatorTransition {
    int destination;
    std::vector<AnimatorCondition> conditions;
    /// The normalised time that the state must have reached.
    float exitTime = 0;
    float fadeSeconds = 0;
};

struct AnimatorState {
    /// A clip, and the value of the state's `chooser` that stands for it.
    struct Option {
        float value;
        AssetPtr<AnimationClip> clip;
    };

    /// One or two clips, with weights that add up to 1; none for a state without clips.
    struct Mixture {
        struct Share {
            const AnimationClip* clip = nullptr;
            float weight = 0;
        };
        std::array<Share, 2> shares;
        /// Seconds a round.
        float length = 1;
    };

    std::string name;
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// In rising order of value.
    std::vector<Option> options;
    std::optional<int> chooser;
    /// Follows its `chooser` and mixes the options, rather than picking one on entry.
    bool blends = false;
    /// Negative plays the clip from its end to its start.
    float speed = 1;
    std::vector<const ClassInfo*> behaviours;
    std::vector<AnimatorTransition> transitions;

    Mixture MixtureAt(float choice) const;
};

/// The state machine that an `Animator` plays. The format is in docs/content.md.
struct AnimatorController : Asset {
    static constexpr std::string_view kFolder = "animators";

    struct Parameter {
        std::string name;
        float initial = 0;
        bool trigger = false;
    };

    std::vector<Parameter> parameters;
    /// At least one; the machine starts in the first.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;

    void Load(const Node& node) override;
    std::optional<int> FindParameter(std::string_view parameter) const;
};

}  // namespace quarry
