#include "engine/render/device/Textures.h"

#include "engine/render/Picture.h"
#include "engine/render/device/Batch.h"

namespace quarry {
namespace {

constexpr int kMostIdleFrames = 120;

std::size_t SamplerIndex(Textures::Use use, bool smooth) {
    return (use == Textures::Use::World ? 0 : 2) + smooth;
}

}  // namespace

Textures::Textures() {
    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    for (Use use : {Use::World, Use::Screen}) {
        for (bool smooth : {false, true}) {
            const GLuint sampler = samplers_[SamplerIndex(use, smooth)];
            const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
            const GLint distantFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
            const GLint wrap = use == Use::World ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, use == Use::World ? distantFilter : filter);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        }
    }
}

Textures::~Textures() {
    for (const auto& [revision, texture] : textures_) glDeleteTextures(1, &texture.id);
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
}

bool Textures::Bind(const Picture& picture, Use use) {
    Texture& texture = textures_[picture.Revision()];
    if (!texture.id) texture = Upload(picture);
    texture.idleFrames = 0;

    glBindTexture(GL_TEXTURE_2D, texture.id);
    if (use == Use::World && !std::exchange(texture.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glBindSampler(0, samplers_[SamplerIndex(use, picture.smooth)]);
    return texture.hasHoles;
}

Textures::Texture Textures::Upload(const Picture& picture) {
    Texture texture;
    std::vector<Color32> pixels;
    pixels.reserve(picture.Pixels().size());
    for (const Color32 pixel : picture.Pixels()) {
        texture.hasHoles |= pixel.a < 255;
        const auto scaled = [&](std::uint8_t channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
        pixels.push_back({scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a});
    }
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return texture;
}

void Textures::EndFrame() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        const bool idle = ++entry->second.idleFrames > kMostIdleFrames;
        if (idle) glDeleteTextures(1, &entry->second.id);
        entry = idle ? textures_.erase(entry) : std::next(entry);
    }
}

}  // namespace quarry
