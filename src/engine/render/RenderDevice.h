#pragma once

#include <memory>

namespace quarry {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws with OpenGL ES 3.0. The context that is current when it is made must be current whenever it is used and
/// when it is destroyed. It may outlive any number of runs.
class RenderDevice {
public:
    /// Throws a `std::runtime_error` when the context cannot compile the shaders.
    RenderDevice();
    ~RenderDevice();

    /// Draws the current run as it stands, between two of its frames, over the whole bound framebuffer, which needs
    /// a depth buffer. The size is the framebuffer's, and may differ from the run's screen size.
    DrawStats Draw(int width, int height);

private:
    class Passes;

    std::unique_ptr<Passes> passes_;
};

}  // namespace quarry
