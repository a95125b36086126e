#pragma once

#include <functional>
#include <utility>

namespace quarry {

/// Has `reset` called each time a run ends.
void WhenRunEnds(std::function<void()> reset);
void ResetRunStatics();

/// A static variable that goes back to its first value when a run ends, so that a restart inside one process
/// is a real restart. A static `Handle` needs none: it lapses with its target.
///
///     static inline RunStatic<int> deaths;   ...   ++*deaths;
template <class T>
class RunStatic {
public:
    RunStatic() {
        WhenRunEnds([this] { value_ = T{}; });
    }
    explicit RunStatic(const T& first) : value_(first) {
        WhenRunEnds([this, first] { value_ = first; });
    }
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
};

}  // namespace quarry
