/*
 * Turns an animator's written description into lists that refer to each other by index, then
 * answers what a running state machine asks of them. Loading takes two passes: parameters and
 * state names come first, then StateReader fills in the states, so a transition may lead to a
 * state written further down. Conditions see every parameter as a number. Names that do not
 * resolve fail at the node that holds them. After loading, HoldsFor tests one condition and
 * MixtureAt turns a chooser's value into weighted clips.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include <span>

#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/content/Optional.h"
#include "engine/reflect/Type.h"

namespace quarry {
namespace {

using Test = AnimatorCondition::Test;

// Condition compares whole words with these signs, so '<' cannot swallow the start of '<=' and
// their order is free.
constexpr std::pair<std::string_view, Test> kTests[] = {
    {"==", Test::Equal},       {"!=", Test::NotEqual}, {"<", Test::Less},
    {"<=", Test::LessOrEqual}, {">", Test::Greater},   {">=", Test::GreaterOrEqual},
};
constexpr float kLongestFade = 60;

// The word 'trigger' makes a trigger that starts at 0. Other text is read as a number if it parses
// as one, and otherwise as a flag, which is stored as 1 or 0.
AnimatorController::Parameter ReadParameter(const std::string& name, const Node& value) {
    if (value.Text() == "trigger") return {name, 0, true};
    return {name, ParseReal(value.Text()) ? value.Real() : value.Flag()};
}

AnimatorState NamedState(const std::string& name) {
    // A name without a dot belongs to 'Base Layer': 'Run' hashes as 'Base Layer.Run' in full and
    // 'Run' in short. 'Combat.Slash' hashes as written in full, and as 'Slash' in short. The name
    // itself stays as written, which is what StateIndex compares.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, StateHash("Base Layer." + name), StateHash(name)};
    return {name, StateHash(name), StateHash(name.substr(dot + 1))};
}

// A map gives each clip its own value; a list numbers its clips 0, 1, 2 by how many are already
// in.
std::vector<AnimatorState::Option> ReadOptions(const Node& clips) {
    std::vector<AnimatorState::Option> options;
    const auto add = [&](float value, const Node& clip) {
        if (!clip) clips.Fail("a clip is missing");
        options.push_back({value, Assets::Load<AnimationClip>(clip)});
    };
    if (clips.IsMap()) {
        for (const auto& [value, clip] : clips.Entries()) add(value.Real(), clip);
    } else {
        for (const Node& clip : clips.Items()) add(static_cast<float>(options.size()), clip);
    }
    // MixtureAt searches by halves and needs rising values. Being stable, the sort leaves clips of
    // equal value in their written order.
    std::ranges::stable_sort(options, {}, &AnimatorState::Option::value);
    return options;
}

const ClassInfo* ReadBehaviour(const Node& name) {
    const ClassInfo* type = FindClass(name.Text());
    // The base class can only be tested on an object, so one is made for the test and dropped at
    // once.
    if (!type || !type->make || !dynamic_cast<StateBehaviour*>(type->make().get())) {
        name.Fail(fmt::format("'{}' is not a state behaviour", name.Text()));
    }
    return type;
}

/// Reads what refers to parameters and states, once they all have their names.
class StateReader {
public:
    // Keeps a reference, so the controller's parameters and state names must be complete before
    // the first Read, and its lists must not change while indices are handed out.
    StateReader(const AnimatorController& controller, float fade) : controller_(controller), fade_(fade) {}

    // A state with nothing written under its name keeps the defaults: no clips, speed 1 and no
    // transitions.
    void Read(const Node& node, AnimatorState& state) const {
        if (!node) return;
        node.AllowOnly({"clip", "clips", "pick", "blend", "speed", "behaviours", "to"});
        state.blends = bool(node["blend"]);
        if (const Node& chooser = node[state.blends ? "blend" : "pick"]) {
            state.chooser = ParameterIndex(chooser.Text(), chooser);
            state.options = ReadOptions(node.Require("clips"));
        } else if (node["clips"]) {
            node["clips"].Fail("'clips' needs a parameter to 'pick' or 'blend' by");
        } else if (node["clip"]) {
            // A single clip needs no chooser, so its value of 0 is only a placeholder.
            state.options = {{0, Assets::Load<AnimationClip>(node["clip"])}};
        }
        state.speed = RealOr(node["speed"], 1);
        for (const Node& name : OneOrMany(node["behaviours"])) state.behaviours.push_back(ReadBehaviour(name));
        state.transitions = Transitions(node["to"]);
    }

    std::vector<AnimatorTransition> Transitions(const Node& node) const {
        std::vector<AnimatorTransition> transitions;
        for (const auto& [state, ways] : node.Entries()) {
            // Each way becomes a transition of its own, so several ways to one state stay
            // separate, while 'and' joins conditions within one way.
            for (const Node& way : OneOrMany(ways)) transitions.push_back(Transition(StateIndex(state), way));
        }
        return transitions;
    }

private:
    AnimatorTransition Transition(int destination, const Node& way) const {
        // The short form is only a condition: it may leave at any time, with the controller's own
        // fade.
        if (way.IsScalar()) return {destination, Conditions(way), 0, fade_};

        way.AllowOnly({"if", "exit", "fade"});
        // Without an 'if' the exit time defaults to 1, so the state plays through once before it
        // leaves; with one it defaults to 0.
        return {destination, Conditions(way["if"]), RealOr(way["exit"], way["if"] ? 0 : 1),
                RealOr(way["fade"], fade_, 0, kLongestFade)};
    }

    std::vector<AnimatorCondition> Conditions(const Node& node) const {
        if (!node) return {};
        const std::vector<std::string> words = SplitWords(node.Text());
        std::vector<AnimatorCondition> conditions;
        // The piece after the last 'and' ends at the end of the words, which is where the loop
        // returns. 'Grounded and Speed > 0.1' gives two conditions. A trailing 'and' leaves an
        // empty piece, which Condition refuses.
        for (auto begin = words.begin();;) {
            const auto end = std::find(begin, words.end(), "and");
            conditions.push_back(Condition({begin, end}, node));
            if (end == words.end()) return conditions;
            begin = end + 1;
        }
    }

    AnimatorCondition Condition(std::span<const std::string> words, const Node& where) const {
        // A bare name holds while the parameter is not 0, and 'not' while it is exactly 0, which
        // serves flags and triggers alike.
        if (words.size() == 1) return {ParameterIndex(words[0], where), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not") return {ParameterIndex(words[1], where), Test::Equal, 0};
        // An operand that is no number, or a sign that is not in the table, falls through to the
        // failure below.
        if (const auto operand = words.size() == 3 ? ParseReal(words[2]) : std::nullopt) {
            for (const auto& [sign, test] : kTests) {
                if (sign == words[1]) return {ParameterIndex(words[0], where), test, static_cast<float>(*operand)};
            }
        }
        where.Fail("a condition reads like 'Die', 'not Die' or 'Speed > 0.1', joined by 'and'");
    }

    int ParameterIndex(std::string_view name, const Node& where) const {
        const std::optional<int> index = controller_.FindParameter(name);
        if (!index) where.Fail(fmt::format("unknown parameter '{}'", name));
        return *index;
    }

    int StateIndex(const Node& name) const {
        // Matches the whole name as it was written: 'Slash' does not find 'Combat.Slash'.
        const auto state = std::ranges::find(controller_.states, name.Text(), &AnimatorState::name);
        if (state == controller_.states.end()) name.Fail(fmt::format("unknown state '{}'", name.Text()));
        return static_cast<int>(state - controller_.states.begin());
    }

    const AnimatorController& controller_;
    float fade_;
};

}  // namespace

bool AnimatorCondition::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::LessOrEqual: return value <= operand;
        case Test::Greater: return value > operand;
        case Test::GreaterOrEqual: return value >= operand;
    }
    return false;
}

AnimatorState::Mixture AnimatorState::MixtureAt(float choice) const {
    if (options.empty()) return {};

    // Leaving the last option out of the search keeps `above` valid when the choice exceeds every
    // value. With options at 0, 2 and 6, a choice of 3 lies between 2 and 6, a quarter of the way,
    // so the weights are 0.75 and 0.25.
    const auto above = std::ranges::lower_bound(options.begin(), options.end() - 1, choice, {}, &Option::value);
    const auto below = above == options.begin() ? above : above - 1;
    float part = InverseLerp(below->value, above->value, choice);
    // Picking takes the nearer option whole: 3 goes to the one at 2, and the midpoint 4 rounds up
    // to the one at 6.
    if (!blends) part = std::round(part);
    // The length is mixed like the clips, so rounds of 1 and 2 seconds at a part of 0.25 last 1.25
    // seconds.
    return {{{{below->clip.get(), 1 - part}, {above->clip.get(), part}}},
            Lerp(below->clip->length, above->clip->length, part)};
}

void AnimatorController::Load(const Node& node) {
    node.AllowOnly({"parameters", "fade", "states", "any"});
    for (const auto& [key, value] : node["parameters"].Entries())
        parameters.push_back(ReadParameter(key.Text(), value));

    const std::vector<Node::Entry>& written = node.Require("states").Entries();
    if (written.empty()) node.Fail("an animator needs a state");
    // All the names go in before any state is read, and in the written order, so that `states[i]`
    // belongs to `written[i]` below.
    for (const Node::Entry& state : written) states.push_back(NamedState(state.key.Text()));

    const StateReader reader(*this, RealOr(node["fade"], 0, 0, kLongestFade));
    for (std::size_t i = 0; i < states.size(); ++i) reader.Read(written[i].value, states[i]);
    fromAnyState = reader.Transitions(node["any"]);
}

std::optional<int> AnimatorController::FindParameter(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional(static_cast<int>(found - parameters.begin()));
}

}  // namespace quarry
