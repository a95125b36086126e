#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/math/Random.h"

namespace quarry {

/// A delay, in seconds of game time or in frames, that is armed and then tested.
class Timer {
public:
    /// Pools of delays to pick from.
    template <class T>
    struct Pool {
        std::vector<T> pool;

        T Get() const { return Random().Pick(pool); }
    };
    using FloatRange = Pool<float>;
    using IntRange = Pool<int>;

    Timer() = default;
    Timer(float timeDelayed, int frameDelayed) : time(timeDelayed), frame(frameDelayed) {}

    float time = 0;
    int frame = 0;
    /// From arming until a test finds it over.
    bool set = false;

    void Set();
    void Set(float seconds);
    /// Restarts the count of frames, and leaves `set` as it is.
    void SetFrame();
    void SetFrame(int delay);

    /// Once true they stay true until the timer is armed again.
    bool Over();
    bool FrameOver();

    /// Seconds and frames left; negative once passed.
    float RealTime() const;
    int frames() const;
    /// The delay in whole seconds.
    int secs() const;

private:
    bool DisarmIf(bool over);

    float endTime_ = 0;
    int endFrame_ = 0;
};

}  // namespace quarry
