#pragma once

#include <chrono>

namespace quarry {

/// Works out when each frame is due, so that frames keep their rate whatever the monitor's is.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    /// Oversleeping is made up for by the next frame, but a stall is not followed by a rush of frames.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point due_;
};

}  // namespace quarry
