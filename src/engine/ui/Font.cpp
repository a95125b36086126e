/*
 * Loads two weights of a typeface and answers for glyph numbers, advances and coverage bitmaps
 * through stb_truetype. Measures come back from the library in font units and are multiplied by
 * `unit_`.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <stdexcept>
#include "engine/storage/Files.h"

namespace quarry {

// Both weights load on the first call, whichever is asked for, so either missing file makes it
// throw.
const Font& Font::Get(bool bold) {
    static const Font regularFont(FONT_FOLDER "/Play-Regular.ttf");
    static const Font boldFont(FONT_FOLDER "/Play-Bold.ttf");
    return bold ? boldFont : regularFont;
}

Font::Font(const std::string& file)
    : bytes_(ReadWholeFile(file).value_or("")), info_(std::make_unique<stbtt_fontinfo>()) {
    // The font info keeps pointing into `bytes_`, which must therefore stay unchanged as long as
    // the font lives.
    if (bytes_.empty() || !stbtt_InitFont(info_.get(), reinterpret_cast<const unsigned char*>(bytes_.data()), 0)) {
        throw std::runtime_error("cannot read " + file + ": install the package fonts-play");
    }

    unit_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1);
    int top = 0;
    stbtt_GetCodepointBox(info_.get(), 'H', nullptr, nullptr, nullptr, &top);
    capHeight_ = top * unit_;
}

Font::~Font() = default;

// Gives 0, the font's glyph for missing characters, when it has none for this one.
int Font::GlyphOf(char32_t character) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character));
}

float Font::Advance(int glyph, int next) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, nullptr);
    return (advance + stbtt_GetGlyphKernAdvance(info_.get(), glyph, next)) * unit_;
}

Font::Bitmap Font::Draw(int glyph, float pixelSize) const {
    const float scale = pixelSize * unit_;
    int left, top, right, bottom;
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &left, &top, &right, &bottom);

    // The library counts y downwards from the baseline, hence the sign: a descender ending at 3
    // gives a bottom of -3.
    Bitmap bitmap{right - left, bottom - top, left, -bottom, {}};
    bitmap.coverage.resize(bitmap.width * bitmap.height);
    stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                          glyph);
    return bitmap;
}

}  // namespace quarry
