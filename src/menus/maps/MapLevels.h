#pragma once

#include <string>

namespace quarry {

inline constexpr int kLevelsPerMap = 6;

/// The number that progress is stored under, from 1 to 18, of a level that is numbered within its map.
constexpr int GlobalLevel(int level, bool secondMap, bool thirdMap) {
    return level + kLevelsPerMap * (thirdMap ? 2 : secondMap ? 1 : 0);
}

inline std::string LevelScene(int level) {
    return "Level" + std::to_string(level);
}

}  // namespace quarry
