#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace quarry {

/// A name that a class does not declare, or a value that does not suit it.
class ByNameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A way from an object or component to one of its values, such as "Scores[4]", "properties.damage" or "color.a".
/// It follows references. Every component also has "enabled", "active", "position" and "angles".
class FieldPath {
public:
    explicit FieldPath(std::string_view text);

    /// Each throws a `ByNameError`.
    Value Read(Entity& from) const;
    void Write(Entity& to, const Value& value) const;
    void Open(Entity& from, Access access, PlaceVisitor visit) const;

private:
    std::string text_;
    std::vector<std::string> steps_;
};

/// Calls the first operation of that name that accepts the arguments; none when there is no such operation.
/// One that returns a routine starts it under the operation's name.
std::optional<Value> TryCall(Entity& target, std::string_view operation, std::span<const Value> arguments = {});

/// Turns the words of a command into arguments for an operation: a vector takes three, and a text may be quoted.
/// Throws a `ByNameError` when the class has no such operation that they suit.
std::vector<Value> ParseArguments(const ClassInfo& type, std::string_view operation,
                                  std::span<const std::string> words);

bool HasOperation(const ClassInfo& type, std::string_view operation);

}  // namespace quarry
