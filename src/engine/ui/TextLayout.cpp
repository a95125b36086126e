#include "engine/ui/TextLayout.h"

#include <bit>

#include "engine/ui/Font.h"

namespace quarry {
namespace {

constexpr float kLinePitch = 1.25f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestFontSize = 6;

/// A broken sequence becomes a question mark.
std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && i < utf8.size() && (utf8[i] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (utf8[i++] & 0x3f);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += whole ? character : U'?';
    }
    return characters;
}

struct Shaped {
    char32_t character;
    int glyph;
    float advance;

    bool Blank() const { return character <= U' '; }
};

std::vector<Shaped> Shape(std::string_view text, const Font& font) {
    std::vector<Shaped> shaped;
    for (char32_t character : Decode(text)) shaped.push_back({character, font.GlyphOf(std::max(character, U' ')), 0});
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        shaped[i].advance = font.Advance(shaped[i].glyph, i + 1 < shaped.size() ? shaped[i + 1].glyph : 0);
    }
    return shaped;
}

/// Widths and heights of lines are in font sizes, like the advances.
struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    /// The line is cut short, and ends with an ellipsis that `width` includes.
    bool cut = false;
};

/// The longest run of words from `begin` that fits. A word that alone is too long is cut only if `cutWords`.
Line TakeLine(const std::vector<Shaped>& shaped, std::size_t begin, float room, bool cutWords) {
    Line line{begin, begin, 0};
    Line wholeWords = line;
    for (; line.end < shaped.size() && shaped[line.end].character != U'\n'; ++line.end) {
        const Shaped& next = shaped[line.end];
        if (next.Blank()) {
            wholeWords = line;
        } else if (line.width + next.advance > room) {
            if (wholeWords.end > begin) return wholeWords;
            if (cutWords && line.end > begin) return line;
        }
        line.width += next.advance;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Shaped>& shaped, float room, bool cutWords) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < shaped.size();) {
        const Line& line = lines.emplace_back(TakeLine(shaped, begin, room, cutWords));
        const bool endsAtBlank = line.end < shaped.size() && shaped[line.end].Blank();
        begin = line.end + (endsAtBlank ? 1 : 0);
    }
    return lines;
}

float Width(const std::vector<Shaped>& shaped) {
    float width = 0;
    for (const Shaped& next : shaped) width += next.advance;
    return width;
}

Vec2 SizeOf(const std::vector<Line>& lines, float pitch) {
    Vec2 size{0, lines.empty() ? 0 : 1 + pitch * (lines.size() - 1)};
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}

/// Drops the lines that do not fit the room, and cuts each line that is too wide, and the last one when others were
/// dropped, so that it ends with the ellipsis.
void Clip(std::vector<Line>& lines, const std::vector<Shaped>& shaped, Vec2 room, float pitch, float ellipsis) {
    const std::size_t fitting = room.y < 1 ? 0 : static_cast<std::size_t>((room.y - 1) / pitch) + 1;
    const bool dropped = lines.size() > fitting;
    if (dropped) lines.resize(fitting);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (line.width <= room.x && !(dropped && i + 1 == lines.size())) continue;
        while (line.end > line.begin && (line.width + ellipsis > room.x || shaped[line.end - 1].Blank())) {
            line.width -= shaped[--line.end].advance;
        }
        line.width += ellipsis;
        line.cut = true;
    }
}

}  // namespace

TextLayout::TextLayout(std::string source, const Lettering& style, Vec2 room)
    : text(std::move(source)), lettering(style), box(room), fontSize(std::max(style.fontSize, 1)) {
    const Font& font = Font::Get(style.bold);
    const std::vector<Shaped> shaped = Shape(text, font);
    const std::vector<Shaped> ellipsis = Shape(font.GlyphOf(U'…') != 0 ? "…" : "...", font);
    const float pitch = kLinePitch * style.lineSpacing;

    std::vector<Line> lines;
    for (;; fontSize *= kShrinkStep) {
        const bool lastTry = !style.shrink || fontSize <= kSmallestFontSize;
        lines = BreakLines(shaped, style.wrap ? box.x / fontSize : kInfinity, lastTry);
        const Vec2 needed = SizeOf(lines, pitch) * fontSize;
        height = needed.y;
        if (needed.x <= box.x && needed.y <= box.y) break;
        if (lastTry) {
            // Too long to read even at the smallest size: what is left out must not cover what lies around.
            if (style.shrink) Clip(lines, shaped, box / fontSize, pitch, Width(ellipsis));
            height = SizeOf(lines, pitch).y * fontSize;
            break;
        }
    }

    const float across = static_cast<int>(style.align) % 3 / 2.f;
    const int row = static_cast<int>(style.align) / 3;
    const float down = row / 2.f;
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = box.y - (box.y - height) * down - fontSize * (1 + font.CapHeight()) / 2;
    for (const Line& line : lines) {
        float x = (box.x - line.width * fontSize) * across;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!shaped[i].Blank()) letters.push_back({shaped[i].glyph, {x, baseline}});
            x += shaped[i].advance * fontSize;
        }
        for (std::size_t i = 0; line.cut && i < ellipsis.size(); ++i) {
            letters.push_back({ellipsis[i].glyph, {x, baseline}});
            x += ellipsis[i].advance * fontSize;
        }
        baseline -= pitch * fontSize;
    }
}

}  // namespace quarry
