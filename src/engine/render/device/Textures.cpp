/*
 * Uploads a picture when it is first bound and keeps the texture by the picture's revision, so a
 * new revision gets a new texture while the old one ages. `Bind` resets that age and `EndFrame`
 * raises it, freeing what has grown too old. Filtering and wrapping live in four shared samplers,
 * which lets one texture serve both the world and the screen. The GL context must be current from
 * construction to destruction.
 */
#include "engine/render/device/Textures.h"

#include <algorithm>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/device/Batch.h"

namespace quarry {
namespace {

// A texture is freed at the end of the 120th frame in a row that does not bind it.
constexpr int kMostIdleFrames = 120;

// World sharp is 0, world smooth 1, screen sharp 2 and screen smooth 3.
std::size_t SamplerIndex(Textures::Use use, bool smooth) {
    return (use == Textures::Use::World ? 0 : 2) + smooth;
}

std::vector<Color32> Premultiplied(const Picture& picture) {
    std::vector<Color32> pixels;
    pixels.reserve(picture.Pixels().size());
    for (const Color32 pixel : picture.Pixels()) {
        // Adding 127 rounds to nearest: 200 at an alpha of 128 becomes 100, and at 255 a channel
        // is unchanged.
        const auto scaled = [&](std::uint8_t channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
        pixels.push_back({scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a});
    }
    return pixels;
}

Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
    // The int parameters keep the sum from overflowing a byte, and the 2 rounds to nearest. As the
    // pixels are premultiplied, clear ones add no colour of their own to the mean.
    const auto mean = [](int w, int x, int y, int z) { return std::uint8_t((w + x + y + z + 2) / 4); };
    return {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
}

/// Into the bound texture, each level of detail below the first: every pixel is the mean of a square of four in the
/// level above. The driver could make them, but a software driver takes over 10 ms a picture, which held up a
/// level's first frame by half a second.
void UploadSmallerLevels(std::vector<Color32> pixels, int width, int height) {
    // Goes on down to 1 by 1, since a texture that lacks a level is incomplete for a mipmap
    // filter. A 5 by 2 picture gets levels of 2 by 1 and 1 by 1.
    for (int level = 1; width > 1 || height > 1; ++level) {
        const int smallerWidth = std::max(1, width / 2), smallerHeight = std::max(1, height / 2);
        std::vector<Color32> smaller;
        smaller.reserve(static_cast<std::size_t>(smallerWidth) * smallerHeight);
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; };
        for (int y = 0; y < smallerHeight; ++y) {
            // A side of one pixel pairs it with itself; the last row or column of an odd side is left out.
            const int below = 2 * y, above = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < smallerWidth; ++x) {
                const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
                smaller.push_back(Average(at(left, below), at(right, below), at(left, above), at(right, above)));
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, smallerWidth, smallerHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.data());
        // GL has copied the level by now, so its pixels can become the source of the next.
        pixels = std::move(smaller);
        width = smallerWidth;
        height = smallerHeight;
    }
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
            // On the screen the filter must not ask for mipmaps, because `Bind` makes the smaller
            // levels only for use in the world.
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
    // A new revision has just been inserted with id 0, a name that GL never hands out, so zero
    // means not uploaded yet.
    if (!texture.id) texture = Upload(picture);
    texture.idleFrames = 0;

    glBindTexture(GL_TEXTURE_2D, texture.id);
    // The exchange sets the flag and returns its old value, so the levels are made once, on first
    // use in the world. They go into the bound texture, hence the bind above.
    if (use == Use::World && !std::exchange(texture.hasMipmaps, true)) {
        UploadSmallerLevels(Premultiplied(picture), picture.Width(), picture.Height());
    }
    // A sampler overrides the texture's own parameters. `Shader` leaves `picture` at its default,
    // unit 0, so that must be the active unit for the texture too.
    glBindSampler(0, samplers_[SamplerIndex(use, picture.smooth)]);
    return texture.hasHoles;
}

Textures::Texture Textures::Upload(const Picture& picture) {
    Texture texture;
    // Counts partly clear pixels as well, not just those with no alpha.
    texture.hasHoles = std::ranges::any_of(picture.Pixels(), [](Color32 pixel) { return pixel.a < 255; });
    const std::vector<Color32> pixels = Premultiplied(picture);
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
        // Erasing returns the next entry, which keeps the loop valid; the texture is deleted first
        // because its id goes with the entry.
        entry = idle ? textures_.erase(entry) : std::next(entry);
    }
}

}  // namespace quarry
