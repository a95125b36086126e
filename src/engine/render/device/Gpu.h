#pragma once

#include <map>

#include "engine/render/RenderDevice.h"
#include "engine/render/device/GpuMesh.h"
#include "engine/render/device/Shader.h"
#include "engine/render/device/Textures.h"

namespace quarry {

/// Turns batches into draw calls: picks the shader, the texture and the blending that a look asks for.
class Gpu {
public:
    Gpu();

    /// Without `lighting` it is drawn flat, as the sky and the overlay are.
    void Draw(const GpuMesh& mesh, const View& view, const Lighting* lighting = nullptr);
    void Draw(const Batch& batch, const View& view, const Lighting* lighting = nullptr);

    /// What has been drawn since the last call.
    DrawStats EndFrame();

private:
    const Shader& ShaderWith(Shader::Features features);

    std::map<Shader::Features, Shader> shaders_;
    Textures textures_;
    /// Holds each batch that is drawn only once.
    GpuMesh passing_;
    DrawStats stats_;
};

}  // namespace quarry
