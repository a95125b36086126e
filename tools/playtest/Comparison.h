#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace quarry::playtest {

/// The "OP X" of `expect` and `until`.
class Comparison {
public:
    /// Throws a `Failure` for an unknown operator.
    Comparison(const std::string& op, Value wanted);

    /// Reals count as they print. A reference equals its object's name, and is true unless it is empty.
    /// Throws a `Failure` when the two cannot be compared.
    bool HoldsFor(const Value& seen) const;

private:
    enum class Operator { Equal, Unequal, Less, AtMost, Greater, AtLeast, Near };

    template <class T>
    bool Ordered(const T& seen, const T& wanted) const;

    Operator operator_;
    Value wanted_;
};

}  // namespace quarry::playtest
