#pragma once

#include "engine/host/FramePacer.h"
#include "engine/host/Window.h"
#include "engine/host/WindowEvents.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Run.h"

namespace quarry {

/// Gives a run a window, real devices, sound and a browser, and plays it by the real clock.
class Desktop {
public:
    /// Options for a run that follows the wall clock, differs each time and never waits for its background work.
    static RunOptions LiveOptions();

    /// Throws a `std::runtime_error` when the machine cannot show the game.
    Desktop(Run& run, bool fullscreen);

    /// Sleeps until the next frame is due, then plays it and shows it.
    void Frame();

private:
    /// Returns the seconds since the frame before.
    double AwaitFrame();

    Run& run_;
    Window window_;
    WindowEvents events_{window_, run_};
    RenderDevice renderer_;
    FramePacer::Clock::time_point lastFrame_ = FramePacer::Clock::now();
    FramePacer pacer_{lastFrame_};
};

}  // namespace quarry
