#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;

namespace quarry {

/// A resizable window whose OpenGL ES 3.0 context is current.
class Window {
public:
    /// The widest and tallest a window may be, in points: the software renderer fails on much larger pictures.
    static constexpr int kLargestSide = 8192;

    /// Throws a `std::runtime_error` that tells the player what is missing.
    Window(const std::string& title, Vec2 size, bool fullscreen);

    /// On a high-density screen there are more pixels than points, in which the mouse is reported.
    Vec2 Pixels() const;
    Vec2 Points() const;

    /// Shrinks the window back to `kLargestSide` if something has made it larger, as an X server without a window
    /// manager lets a program do whatever size the window asked for.
    void KeepWithinLargest();
    void ToggleFullscreen();
    void CaptureMouse(bool captured);
    /// Shows what has been drawn. It waits for the monitor only when that is fast enough for the given rate.
    void Present(int framesPerSecond);

private:
    struct Subsystems {
        Subsystems();
        Subsystems(const Subsystems&) = delete;
        ~Subsystems();
    };

    Subsystems subsystems_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    int swapInterval_ = -1;
};

}  // namespace quarry
