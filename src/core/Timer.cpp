/*
 * Stores an end time and an end frame and compares them with the clock. The two deadlines are
 * separate but share `set`, which either test clears once its own deadline has passed.
 */
#include "core/Timer.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Timer, CONFIGURED(time, frame), STATE(set, RealTime, frames));

void Timer::Set() {
    endTime_ = Time::Now() + time;
    set = true;
}

void Timer::Set(float seconds) {
    time = seconds;
    Set();
}

void Timer::SetFrame() {
    endFrame_ = Time::FrameCount() + frame;
}

void Timer::SetFrame(int delay) {
    frame = delay;
    SetFrame();
    set = true;
}

bool Timer::Over() {
    // A delay of 0 is over in the very frame that arms it.
    return DisarmIf(Time::Now() >= endTime_);
}

bool Timer::FrameOver() {
    return DisarmIf(Time::FrameCount() >= endFrame_);
}

bool Timer::DisarmIf(bool over) {
    if (over) set = false;
    return over;
}

float Timer::RealTime() const {
    return endTime_ - Time::Now();
}

int Timer::frames() const {
    return endFrame_ - Time::FrameCount();
}

int Timer::secs() const {
    return TruncateToInt(time);
}

}  // namespace quarry
