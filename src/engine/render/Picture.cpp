/*
 * Reads pictures written as rows of characters and gives access to their pixels. Loading first
 * makes a palette, greyed if asked, then looks up each character in it, taking the rows in reverse
 * because the text starts at the top and the pixels at the bottom. Whatever sets the pixels also
 * takes a new revision, so that two states of a picture can be told apart without comparing them.
 */
#include "engine/render/Picture.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/content/Optional.h"
#include "engine/render/Revision.h"

namespace quarry {
namespace {

std::map<char, Color32> ReadPalette(const Node& node) {
    // A dot needs no entry and stands for the default `Color32`, but the palette may give it
    // another colour.
    std::map<char, Color32> palette{{'.', Color32{}}};
    for (const auto& [key, color] : node.Entries()) {
        if (key.Text().size() != 1) key.Fail("a palette's key is a single character");
        palette[key.Text().front()] = ToColor32(color.AsColor());
    }
    return palette;
}

// Weighs red, green and blue as 3, 6 and 1 parts of 10, so full green becomes 153. The sum is at
// most 2550, so the level fits its byte. Alpha stays as it is.
Color32 Greyed(Color32 color) {
    const auto level = static_cast<std::uint8_t>((3 * color.r + 6 * color.g + color.b) / 10);
    return {level, level, level, color.a};
}

std::vector<std::string> ReadRows(const Node& node, bool mirror) {
    std::vector<std::string> rows;
    for (const std::string& line : Split(Trim(node.Text()), '\n')) {
        std::string row(Trim(line));
        // `ab` becomes `abba`, so a mirrored row has an even width. The widths compared and
        // reported below are the doubled ones.
        if (mirror) row += std::string(row.rbegin(), row.rend());
        if (!rows.empty() && row.size() != rows.front().size()) {
            node.Fail(fmt::format("row {} is {} pixels wide, but the first is {}", rows.size() + 1, row.size(),
                                  rows.front().size()));
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty() || rows.front().empty()) node.Fail("a picture needs at least one pixel");
    return rows;
}

Picture::Border ReadBorder(const Node& node) {
    if (!node) return {};
    if (node.IsScalar()) return {node.Int(), node.Int(), node.Int(), node.Int()};

    const std::vector<Node>& sides = node.Items();
    if (sides.size() != 4) node.Fail("a border is one number or [left, bottom, right, top]");
    return {sides[0].Int(), sides[1].Int(), sides[2].Int(), sides[3].Int()};
}

// In C++ the remainder takes the sign of `value`: for -1 and a length of 4 it is -1, and adding 4
// makes it 3. The length must not be 0, which `Pixel` ensures by handling an empty picture first.
int Wrap(int value, int length) {
    return (value % length + length) % length;
}

// Negative sizes are refused before the conversion, which would make them huge. Widening before
// the product keeps large pictures from overflowing an `int`.
std::size_t Area(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
    return std::size_t(width) * height;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill)
    : Picture(width, height, std::vector<Color32>(Area(width, height), fill)) {}

Picture::Picture(int width, int height, std::vector<Color32> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), revision_(NextRevision()) {
    if (pixels_.size() != Area(width, height)) throw std::invalid_argument("the pixels do not fill the picture");
}

void Picture::Load(const Node& node) {
    node.AllowOnly({"palette", "rows", "mirror", "border", "smooth", "grey"});
    std::map<char, Color32> palette = ReadPalette(node["palette"]);
    if (FlagOr(node["grey"], false)) {
        for (auto& [key, color] : palette) color = Greyed(color);
    }
    const std::vector<std::string> rows = ReadRows(node.Require("rows"), FlagOr(node["mirror"], false));

    pixels_.clear();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (char key : *row) {
            const auto color = palette.find(key);
            if (color == palette.end()) node["rows"].Fail(fmt::format("'{}' is not in the picture's palette", key));
            pixels_.push_back(color->second);
        }
    }
    // `ReadRows` has made sure of at least one row and of equal widths, so the first row speaks
    // for all.
    width_ = static_cast<int>(rows.front().size());
    height_ = static_cast<int>(rows.size());
    border = ReadBorder(node["border"]);
    smooth = FlagOr(node["smooth"], false);
    revision_ = NextRevision();
}

Color32 Picture::Pixel(int x, int y) const {
    if (pixels_.empty()) return ToColor32(kWhite);
    return pixels_[Wrap(y, height_) * width_ + Wrap(x, width_)];
}

void Picture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[y * width_ + x] = color;
    // Taken even if the pixel already had this colour, so equal pixels may still have different
    // revisions.
    revision_ = NextRevision();
}

}  // namespace quarry
