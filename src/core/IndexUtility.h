#pragma once

#include <iterator>

#include "engine/math/Scalar.h"

/// Stepping through any list by index.
namespace quarry::IndexUtility {

int Last(const auto& list) {
    return static_cast<int>(std::size(list)) - 1;
}

int Clamp(const auto& list, int index) {
    return quarry::Clamp(index, 0, Last(list));
}

bool OutOfBounds(const auto& list, int index) {
    return index < 0 || index > Last(list);
}

/// The next index, and 0 after the last.
int Add(int index, const auto& list) {
    return index < Last(list) ? index + 1 : 0;
}

/// The previous index, and the last before 0.
int Remove(int index, const auto& list) {
    return index > 0 ? index - 1 : Last(list);
}

/// Whether there is an element that many places to the left, or to the right.
inline bool Left(int index, int spaces = 1) {
    return index - spaces >= 0;
}
bool Right(const auto& list, int index, int spaces = 1) {
    return index + spaces <= Last(list);
}

}  // namespace quarry::IndexUtility
