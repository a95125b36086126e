/*
 * Hands out a command's words by narrowing a view of them, so the caller's words must outlive it.
 * A word that is missing, left over or unsuitable ends in Refuse, which quotes the usage.
 */
#include "playtest/Arguments.h"

#include <utility>

#include "engine/base/Text.h"

namespace quarry::playtest {

std::string Arguments::Word() {
    if (Empty()) Refuse();
    // The exchange moves the view on and yields the old one, whose first word is returned.
    return std::exchange(words_, words_.subspan(1)).front();
}

std::string Arguments::Text() {
    return std::string(Unquote(Word()));
}

float Arguments::Number() {
    const auto number = ParseReal(Word());
    // A double such as 1e39 parses but would not fit a float.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) Refuse();
    return static_cast<float>(*number);
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) Refuse();
    return seconds;
}

Vec2 Arguments::TwoNumbers() {
    // Braces evaluate from left to right, which keeps x before y.
    return {Number(), Number()};
}

Vec3 Arguments::ThreeNumbers() {
    return {Number(), Number(), Number()};
}

float Arguments::Within(float otherwise) {
    if (Empty()) return otherwise;
    if (Word() != "within") Refuse();
    return Seconds();
}

std::span<const std::string> Arguments::Rest() {
    return std::exchange(words_, {});
}

void Arguments::End() const {
    if (!Empty()) Refuse();
}

void Arguments::Refuse() const {
    throw Failure("expected: {}", usage_);
}

}  // namespace quarry::playtest
