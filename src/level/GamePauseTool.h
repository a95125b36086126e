#pragma once

/// Marks where an outside overlay, such as a rewarded video, takes the game over and hands it back. Nothing has to
/// happen there: each popup stops and starts time for itself.
namespace quarry::GamePauseTool {

inline void PauseTheGame() {}
inline void ResumeTheGame() {}

}  // namespace quarry::GamePauseTool
