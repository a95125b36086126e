#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/RenderDevice.h"

namespace quarry {

/// Draws frames of the current run, at its screen size, with no window and no display. Making one takes a moment,
/// so keep it for further frames.
class Offscreen {
public:
    /// Throws a `std::runtime_error` when the machine has no OpenGL ES 3.0.
    Offscreen();
    ~Offscreen();

    /// Returns once the frame is complete.
    DrawStats Draw();
    /// Draws a frame and returns its pixels.
    Picture Capture();

private:
    class Context;

    std::unique_ptr<Context> context_;
    std::unique_ptr<RenderDevice> device_;
};

/// Throws a `std::runtime_error` when the file cannot be written.
void SavePng(const Picture& picture, const std::string& path);

}  // namespace quarry
