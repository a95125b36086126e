/*
 * Collects reset callbacks and calls them in order of registration.
 */
#include "engine/base/RunStatic.h"

#include <vector>

namespace quarry {

namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, since static objects elsewhere may register during their own
    // initialization.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void WhenRunEnds(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunStatics() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace quarry
