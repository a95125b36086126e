#pragma once

namespace quarry {

#ifdef QUARRY_BRIEF_SOAK
inline constexpr bool kBriefSoak = true;
#else
inline constexpr bool kBriefSoak = false;
#endif

/// How many cases, seconds or loads to go through. A sanitized build is many times slower, and does a twentieth.
constexpr int Effort(int full) {
    return kBriefSoak ? full / 20 : full;
}

}  // namespace quarry
