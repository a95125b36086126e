/*
 * Adds one after each real-time wait; the loop has no end of its own.
 */
#include "core/SecondsCounter.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(SecondsCounter, STATE(seconds));

Routine SecondsCounter::TimeCounter() {
    for (seconds = 0;; ++seconds) co_await WaitForRealSeconds(1);
}

}  // namespace quarry
