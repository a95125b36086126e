#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/Placement.h"

namespace quarry {

class Overlay;
class Picture;
struct TextLayout;

/// Draws one element into the overlay, in the element's own units and with its tint and clipping.
class Painter {
public:
    static constexpr int kCanvasOrder = 0;
    static constexpr int kImmediateOrder = 1;

    Painter(Overlay& overlay, const Placement& place) : overlay_(overlay), place_(place) {}

    const Placement& Place() const { return place_; }

    /// Stretches the part `uv` of the picture, if there is one, over `area`.
    void Quad(const Rect& area, Color color, const AssetPtr<Picture>& picture = {},
              const Rect& uv = {0, 0, 1, 1}) const;
    /// The same for a whole picture, except that each pixel of its border is `pixelSize` units large.
    void Frame(const Rect& area, Color color, const AssetPtr<Picture>& picture, float pixelSize) const;
    /// The share of the picture that a clock's hand sweeps from the top.
    void Pie(const Rect& area, Color color, const AssetPtr<Picture>& picture, float share) const;
    void Letters(const TextLayout& layout, Color color, const TextEdge& edge = {}) const;

private:
    /// Pixels to one unit.
    float Scale() const;
    void Glyphs(const TextLayout& layout, Color color, float outline, float drop) const;

    Overlay& overlay_;
    Placement place_;
};

}  // namespace quarry
