/*
 * Turns rectangles, pictures and text in an element's units into quads in screen pixels for the
 * overlay. Frame cuts a bordered picture into nine calls of Quad, while Pie and Glyphs build their
 * corners themselves. Each quad carries the placement's tint and clip. Letters draws its layers
 * from back to front: shadow, outline, then the text.
 */
#include "engine/ui/Painter.h"

#include <array>
#include <glm/common.hpp>

#include "engine/render/Overlay.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"

namespace quarry {
namespace {

// Caps the font size in pixels at which glyphs are requested; larger text is stretched from there.
constexpr float kLargestGlyph = 220;
constexpr float kWidestOutline = 16;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
}

/// Where the three slices of a frame begin and end along one axis.
struct Slices {
    // Positions in the element's units; `uv` holds the matching fractions of the picture.
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Slices Slice(float start, float length, float before, float after, float pixels, float pixelSize) {
    // Shrinks borders that do not fit: 10 and 10 pixels at a size of 4 in a length of 30 use 1.5
    // instead, and the middle slice vanishes. The test also avoids dividing by zero when there is
    // no border.
    const float fitted = before + after > 0 ? std::min(pixelSize, length / (before + after)) : 0;
    return {{start, start + before * fitted, start + length - after * fitted, start + length},
            {0, before / pixels, 1 - after / pixels, 1}};
}

/// The pixels to one unit at which to draw glyphs: exact for a label at rest, in steps for one that swells.
float GlyphScale(float scale) {
    constexpr float kStepsToDouble = 3;
    if (Approximately(scale, 1)) return 1;
    // Rounds up to the next third of a doubling, so a swelling label asks for few glyph sizes: 1.1
    // times the canvas scale becomes about 1.26 times. The small subtraction keeps rounding errors
    // from pushing an exact step up to the next.
    const float steps = std::ceil(std::log2(scale / Canvas::Scale()) * kStepsToDouble - 0.01f);
    return Canvas::Scale() * std::exp2(steps / kStepsToDouble);
}

}  // namespace

float Painter::Scale() const {
    // With uneven scaling the larger axis counts.
    return std::max(Length(place_.toScreen.x), Length(place_.toScreen.y));
}

void Painter::Quad(const Rect& area, Color color, const AssetPtr<Picture>& picture, const Rect& uv) const {
    if (area.width <= 0 || area.height <= 0 || color.a <= 0) return;

    std::array<Vec2, 4> corners = CornersOf(area);
    for (Vec2& corner : corners) {
        corner = place_.toScreen.Point(corner);
        // Neighbouring quads round a shared edge to the same pixel, so no gap opens between them.
        // Turned elements are not snapped, as that would bend their shape.
        if (place_.toScreen.Upright()) corner = glm::floor(corner + 0.5f);
    }
    overlay_.Add({corners, CornersOf(uv), color * place_.tint, picture, place_.clip});
}

void Painter::Frame(const Rect& area, Color color, const AssetPtr<Picture>& picture, float pixelSize) const {
    if (!picture) return Quad(area, color);

    // Whole pixels on the screen keep the lines of a border equally thick.
    const float even = std::max(std::round(pixelSize * Scale()), 1.f) / Scale();
    const Picture::Border& border = picture->border;
    const Slices x = Slice(area.x, area.width, border.left, border.right, picture->Width(), even);
    const Slices y = Slice(area.y, area.height, border.bottom, border.top, picture->Height(), even);
    const auto cell = [](const auto& xs, const auto& ys, int i, int j) {
        return Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
    };
    for (int j = 0; j < 3; ++j) {
        // Quad drops empty cells, so a picture without a border comes down to the middle one.
        for (int i = 0; i < 3; ++i) Quad(cell(x.at, y.at, i, j), color, picture, cell(x.uv, y.uv, i, j));
    }
}

void Painter::Pie(const Rect& area, Color color, const AssetPtr<Picture>& picture, float share) const {
    // Finds where a clock hand meets the edge of the unit square: 0 turns gives (0.5, 1), a
    // quarter gives (1, 0.5).
    const auto onRim = [](float turns) {
        const Vec2 way(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return way / (2 * std::max(std::abs(way.x), std::abs(way.y))) + 0.5f;
    };
    // An eighth of a turn never passes a corner, so one triangle covers it.
    constexpr float kEighth = 0.125f;
    // A share of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3. Each is a quad whose
    // last corner is doubled.
    for (float from = 0; from < share; from += kEighth) {
        const Vec2 last = onRim(std::min(from + kEighth, share));
        const std::array<Vec2, 4> uvs{Vec2(0.5f, 0.5f), onRim(from), last, last};
        std::array<Vec2, 4> corners = uvs;
        for (Vec2& corner : corners) corner = place_.toScreen.Point(area.Min() + corner * area.Size());
        overlay_.Add({corners, uvs, color * place_.tint, picture, place_.clip});
    }
}

void Painter::Letters(const TextLayout& layout, Color color, const TextEdge& edge) const {
    // Edges shrink with the letters: text set at 28 but fitted at 14 halves its outline and
    // shadow.
    const float shrunk = layout.fontSize / std::max(layout.lettering.fontSize, 1);
    const Color behind = edge.color.WithAlpha(edge.color.a * color.a);
    if (edge.shadow != 0) Glyphs(layout, behind, edge.outline * shrunk, edge.shadow * shrunk);
    if (edge.outline > 0) Glyphs(layout, behind, edge.outline * shrunk, 0);
    Glyphs(layout, color, 0, 0);
}

void Painter::Glyphs(const TextLayout& layout, Color color, float outline, float drop) const {
    GlyphCache& cache = Run::Get<GlyphCache>();
    const float scale = std::min(GlyphScale(Scale()), kLargestGlyph / layout.fontSize);
    // Letters whose pen lies more than two font sizes outside the clip are skipped before the
    // cache is asked for them.
    const float reach = 2 * layout.fontSize * Scale();
    const Rect near{place_.clip.x - reach, place_.clip.y - reach, place_.clip.width + 2 * reach,
                    place_.clip.height + 2 * reach};

    for (const auto& [index, pen] : layout.letters) {
        Vec2 pixel = place_.toScreen.Point(pen);
        if (!near.Contains(pixel)) continue;
        if (place_.toScreen.Upright()) pixel = glm::floor(pixel + 0.5f);
        // Rounding the drop to whole pixels keeps the shadow of snapped letters on the pixel grid
        // too.
        pixel -= glm::round(place_.toScreen.y * drop);

        const GlyphCache::Glyph& glyph = cache.Find(
            {layout.lettering.bold, index, layout.fontSize * scale, std::min(outline * scale, kWidestOutline)});
        std::array<Vec2, 4> corners = CornersOf(glyph.area);
        // Glyph corners are in pixels at `scale`; dividing brings them back to units before the
        // element's turn and scale apply.
        for (Vec2& corner : corners) corner = pixel + place_.toScreen.Vector(corner / scale);
        overlay_.Add({corners, CornersOf(glyph.uv), color * place_.tint, glyph.page, place_.clip});
    }
}

}  // namespace quarry
