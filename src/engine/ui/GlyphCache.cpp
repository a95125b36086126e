/*
 * Keeps rasterised glyphs in square pages, filled shelf by shelf from left to right. A lookup that
 * misses draws the glyph, thickens it if an outline is wanted, and packs it at the current shelf
 * position. The page in use, the shelf position and the map change together, so room must be made
 * before any pixel is written.
 */
#include "engine/ui/GlyphCache.h"

#include <utility>

#include "engine/render/Picture.h"

namespace quarry {
namespace {

constexpr int kPageSize = 512;
/// Resizing a window asks for ever new sizes, so the cache starts afresh now and then.
constexpr int kMostPages = 12;
/// Keeps a smoothed glyph from bleeding into its neighbours.
constexpr int kGap = 2;

/// The glyph, grown by `radius` pixels on every side.
Font::Bitmap Fattened(const Font::Bitmap& thin, float radius) {
    const int reach = CeilToInt(radius);
    Font::Bitmap fat{thin.width + 2 * reach, thin.height + 2 * reach, thin.left - reach, thin.bottom - reach, {}};
    fat.coverage.resize(fat.width * fat.height);

    for (int dy = 0; dy <= 2 * reach; ++dy) {
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            // Full weight up to `radius`, then fading to nothing over one pixel. With a radius of
            // 1.5, an offset of 1 weighs 1, an offset of 2 weighs 0.5, and the corner (2, 2) is
            // skipped.
            const float weight = Clamp01(radius + 1 - Length(Vec2(dx - reach, dy - reach)));
            for (int y = 0; weight > 0 && y < thin.height; ++y) {
                for (int x = 0; x < thin.width; ++x) {
                    std::uint8_t& to = fat.coverage[(y + dy) * fat.width + x + dx];
                    to = std::max(to, static_cast<std::uint8_t>(thin.coverage[y * thin.width + x] * weight));
                }
            }
        }
    }
    return fat;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Find(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const Font::Bitmap bitmap = Font::Get(key.bold).Draw(key.glyph, key.size);
    Glyph glyph = Pack(key.outline > 0 ? Fattened(bitmap, key.outline) : bitmap);
    // Stored only after packing, since starting a page may empty the map.
    return glyphs_[key] = std::move(glyph);
}

GlyphCache::Glyph GlyphCache::Pack(const Font::Bitmap& bitmap) {
    MakeRoom(bitmap.width + kGap, bitmap.height + kGap);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Coverage has its top row first, while the page takes the glyph's bottom row first:
            // at height 10, y = 0 reads row 9.
            const std::uint8_t alpha = bitmap.coverage[(bitmap.height - 1 - y) * bitmap.width + x];
            page_->SetPixel(shelfX_ + x, shelfY_ + y, {255, 255, 255, alpha});
        }
    }

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 corner(shelfX_, shelfY_);
    shelfX_ += bitmap.width + kGap;
    return {page_,
            {corner.x / kPageSize, corner.y / kPageSize, size.x / kPageSize, size.y / kPageSize},
            {static_cast<float>(bitmap.left), static_cast<float>(bitmap.bottom), size.x, size.y}};
}

void GlyphCache::MakeRoom(int width, int height) {
    if (shelfX_ + width > kPageSize) {
        shelfX_ = kGap;
        // The next shelf starts above the tallest glyph of the last one, whose height already
        // includes the gap.
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (!page_ || shelfY_ + height > kPageSize) {
        // The twelfth page, and each twelfth after it, forgets all known glyphs, which are then
        // drawn anew when next asked for.
        if (++pagesUsed_ % kMostPages == 0) glyphs_.clear();
        page_ = std::make_shared<Picture>(kPageSize, kPageSize, Color32{255, 255, 255, 0});
        page_->smooth = true;
        shelfX_ = shelfY_ = kGap;
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, height);
}

}  // namespace quarry
