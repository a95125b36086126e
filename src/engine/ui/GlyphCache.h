#pragma once

#include <compare>
#include <map>

#include "engine/content/Asset.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Run.h"
#include "engine/ui/Font.h"

namespace quarry {

class Picture;

/// White glyphs, drawn on first use at the size that they have on the screen and packed into a few pictures.
class GlyphCache : public System {
public:
    struct Key {
        bool bold;
        int glyph;
        /// Both in pixels.
        float size;
        float outline;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        AssetPtr<Picture> page;
        Rect uv;
        /// Pixels from the pen.
        Rect area;
    };

    /// Good until the next call.
    const Glyph& Find(const Key& key);

private:
    Glyph Pack(const Font::Bitmap& bitmap);
    void MakeRoom(int width, int height);

    std::map<Key, Glyph> glyphs_;
    AssetPtr<Picture> page_;
    int pagesUsed_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace quarry
