#pragma once

#include <fmt/core.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace quarry::playtest {

/// A line of a script did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// The words that follow a command, taken from left to right. Each taker throws a `Failure` when the next word is
/// missing or does not suit it.
class Arguments {
public:
    Arguments(std::span<const std::string> words, std::string usage) : words_(words), usage_(std::move(usage)) {}

    bool Empty() const { return words_.empty(); }

    /// As written, with any quotes.
    std::string Word();
    /// Without the quotes around it.
    std::string Text();
    float Number();
    float Seconds();
    Vec2 TwoNumbers();
    Vec3 ThreeNumbers();
    /// The seconds of a "within S", when there is one.
    float Within(float otherwise);
    std::span<const std::string> Rest();

    /// Throws when words are left.
    void End() const;

private:
    [[noreturn]] void Refuse() const;

    std::span<const std::string> words_;
    std::string usage_;
};

}  // namespace quarry::playtest
