#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

namespace quarry {

/// A grid of pixels, counted from the bottom left: a texture, a sprite, an icon or a font's glyphs.
class Picture : public Asset {
public:
    static constexpr std::string_view kFolder = "pictures";

    /// The margins, in pixels, that keep their size when the picture is stretched as a frame.
    struct Border {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    Border border;
    /// Blends neighbouring pixels when it is scaled, instead of showing them as squares.
    bool smooth = false;

    Picture() = default;
    Picture(int width, int height, Color32 fill = {});
    /// `pixels` are whole rows, the bottom one first.
    Picture(int width, int height, std::vector<Color32> pixels);

    void Load(const Node& node) override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const Color32> Pixels() const { return pixels_; }

    /// The picture repeats beyond its edges. An empty one is white all over.
    Color32 Pixel(int x, int y) const;
    /// Ignored beyond the edges.
    void SetPixel(int x, int y, Color32 color);

    /// Pictures of equal revision have equal pixels.
    std::uint64_t Revision() const { return revision_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t revision_ = 0;
};

}  // namespace quarry
