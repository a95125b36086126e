#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace quarry {

/// One weight of the game's typeface. Its measures are fractions of the font size.
class Font {
public:
    /// How much of each pixel a glyph covers, top row first.
    struct Bitmap {
        int width = 0, height = 0;
        /// From the pen to the bottom left corner.
        int left = 0, bottom = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// Throws when the typeface is not installed.
    static const Font& Get(bool bold);
    ~Font();

    int GlyphOf(char32_t character) const;
    /// From the pen at `glyph` to the pen at `next`.
    float Advance(int glyph, int next) const;
    float CapHeight() const { return capHeight_; }

    Bitmap Draw(int glyph, float pixelSize) const;

private:
    explicit Font(const std::string& file);

    std::string bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float unit_ = 0;
    float capHeight_ = 0;
};

}  // namespace quarry
