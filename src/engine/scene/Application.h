#pragma once

#include <string>

#include "engine/math/Vector.h"

/// What game code may know of the program that it runs in.
namespace quarry::Application {

/// From project.yaml.
std::string Name();
std::string Version();
std::string Identifier();

/// In pixels; the same with and without a window.
Vec2 ScreenSize();
/// The player uses the on-screen controls.
bool TouchControls();

/// Ends the run after this frame.
void Quit();

}  // namespace quarry::Application
