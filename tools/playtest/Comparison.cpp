/*
 * Judges a value seen in the game against a wanted one. The constructor turns the operator's
 * spelling into an enumerator, and HoldsFor then chooses by the wanted value's kind: text is
 * compared as text, and anything else as numbers.
 */
#include "playtest/Comparison.h"

#include <algorithm>
#include <array>

#include "engine/base/Text.h"
#include "playtest/Arguments.h"

namespace quarry::playtest {
namespace {

// The order must match that of Operator, because the index is cast to it: "<=" at index 3 becomes
// AtMost.
constexpr std::array<std::string_view, 7> kSpellings = {"==", "!=", "<", "<=", ">", ">=", "~"};
constexpr double kNearShare = 0.01;

double AsPrinted(double number) {
    // Going through the printed text and back drops any difference that the text does not show.
    // Whole numbers skip the trip.
    return number == std::trunc(number) ? number : ParseReal(RealText(number)).value_or(number);
}

/// No share of zero would leave any room, so near zero means within the share of one.
bool IsNear(double seen, double wanted) {
    // A wanted 200 accepts 198 to 202, and a wanted 0 accepts -0.01 to 0.01.
    return std::abs(seen - wanted) <= kNearShare * (wanted == 0 ? 1 : std::abs(wanted));
}

double NumberIn(const Value& value) {
    switch (value.Holds()) {
        case Value::Kind::Flag:
        case Value::Kind::Number: return value.Number();
        case Value::Kind::Reference: return value.Reference() ? 1 : 0;
        default: throw Failure("saw \"{}\", which is no number", value.ToText());
    }
}

}  // namespace

Comparison::Comparison(const std::string& op, Value wanted) : wanted_(std::move(wanted)) {
    const auto found = std::ranges::find(kSpellings, op);
    if (found == kSpellings.end()) throw Failure("unknown operator '{}'", op);
    operator_ = static_cast<Operator>(found - kSpellings.begin());
}

bool Comparison::HoldsFor(const Value& seen) const {
    // The seen value becomes text too, so the order goes by characters: "10" comes before "9".
    if (wanted_.Holds() == Value::Kind::Text) return Ordered(seen.ToText(), wanted_.Text());
    if (operator_ == Operator::Near) return IsNear(NumberIn(seen), wanted_.Number());
    return Ordered(AsPrinted(NumberIn(seen)), AsPrinted(wanted_.Number()));
}

template <class T>
bool Comparison::Ordered(const T& seen, const T& wanted) const {
    switch (operator_) {
        case Operator::Equal: return seen == wanted;
        case Operator::Unequal: return seen != wanted;
        case Operator::Less: return seen < wanted;
        case Operator::AtMost: return seen <= wanted;
        case Operator::Greater: return seen > wanted;
        case Operator::AtLeast: return seen >= wanted;
        case Operator::Near: break;
    }
    // Reached when "~" is used with a wanted text, since HoldsFor deals with near numbers itself.
    throw Failure("~ needs a number");
}

}  // namespace quarry::playtest
