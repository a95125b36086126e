#pragma once

#include <atomic>
#include <cstdint>

namespace quarry {

/// Never 0 and never the same twice, so that a cache can tell contents apart without holding on to their owners.
inline std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace quarry
