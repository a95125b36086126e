#include "engine/render/device/Gpu.h"

#include "engine/render/Picture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quarry {
namespace {

/// A software driver allocates and frees megabytes for each frame. Handed back to the system every time, they would
/// all have to be faulted in again, which can take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
#endif
}

std::vector<Lighting::Lamp> LampsThatReach(const Bounds& bounds, const Lighting& lighting, const View& view) {
    std::vector<Lighting::Lamp> lamps;
    for (const Lighting::Lamp& lamp : lighting.lamps) {
        if (lamps.size() == Lighting::kMostLampsPerDraw) break;
        const bool reaches = Distance(bounds.ClosestPoint(lamp.position), lamp.position) < lamp.range;
        if (reaches && view.MaySee(Bounds::Around(lamp.position, Vec3(2 * lamp.range)))) lamps.push_back(lamp);
    }
    return lamps;
}

void SetBlending(const Look& look) {
    glDepthMask(look.depthWrite);
    if (look.blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, look.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Gpu::Gpu() {
    KeepFreedMemory();
    // A context that cannot draw the game should fail now, not in the middle of a frame.
    ShaderWith({.world = true, .textured = true});
}

void Gpu::Draw(const GpuMesh& mesh, const View& view, const Lighting* lighting) {
    const Look& look = mesh.look();
    Shader::Features features{.world = lighting != nullptr};
    if (look.picture && !look.picture->Pixels().empty()) {
        const bool hasHoles = textures_.Bind(*look.picture, lighting ? Textures::Use::World : Textures::Use::Screen);
        features.textured = true;
        features.cutout = hasHoles && look.blend == Blend::Opaque;
    }
    const auto lamps = lighting ? LampsThatReach(mesh.bounds(), *lighting, view) : std::vector<Lighting::Lamp>();
    features.lamps = static_cast<int>(lamps.size());

    const Shader& shader = ShaderWith(features);
    shader.Use(view);
    if (lighting) shader.SetLighting(*lighting, lamps, look.blend == Blend::Additive);
    SetBlending(look);
    mesh.Draw();

    ++stats_.drawCalls;
    stats_.triangles += mesh.TriangleCount();
}

void Gpu::Draw(const Batch& batch, const View& view, const Lighting* lighting) {
    if (batch.indexes.empty()) return;
    passing_.Upload(batch, GL_STREAM_DRAW);
    Draw(passing_, view, lighting);
}

const Shader& Gpu::ShaderWith(Shader::Features features) {
    return shaders_.try_emplace(features, features).first->second;
}

DrawStats Gpu::EndFrame() {
    textures_.EndFrame();
    return std::exchange(stats_, {});
}

}  // namespace quarry
