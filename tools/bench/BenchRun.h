#pragma once

#include <string_view>

#include "engine/scene/Run.h"

namespace quarry {

/// A run over the game's content with the test fixtures laid on top, which saves nothing.
RunOptions BenchOptions();

/// Opens a scene that is written in place, and plays a frame. `objects` is what a scene file has under `objects:`.
void OpenObjects(Run& run, std::string_view objects = "[]");
/// As `OpenObjects`, but a scene that the game refuses is no failure: false then, and no frame is played.
bool OpenOrRefuseObjects(Run& run, std::string_view objects);

}  // namespace quarry
