#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector.h"

union SDL_Event;

namespace quarry {

class Run;
class Window;

/// Hands what happens to the window, and on the devices behind it, to a run.
class WindowEvents {
public:
    WindowEvents(Window& window, Run& run) : window_(window), run_(run) {}

    void Deliver();

private:
    void OnEvent(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    /// From shares of the window's size, counted from its top left.
    Vec2 ToPixels(Vec2 share) const;
    void PointAt(int x, int y) const;

    Window& window_;
    Run& run_;
    /// Our numbers for the fingers on the screen, by the system's.
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 0;
};

}  // namespace quarry
