/*
 * Moves the due time on by one period, or to now if that is later, which drops any greater delay.
 */
#include "engine/host/FramePacer.h"

#include <algorithm>

namespace quarry {

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int framesPerSecond) {
    constexpr int kUsualRate = 60;
    const auto period = Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kUsualRate);
    due_ = std::max(due_ + period, now);
    return due_;
}

}  // namespace quarry
