/*
 * Compiles written keys into cubic pieces, so that evaluating a curve needs only one polynomial
 * and no look at its neighbours. Parse turns a single value, a list or a map into keys in order of
 * time, and the constructor works out the coefficients. Gradient sends the same node through Parse
 * once for each colour channel.
 */
#include "engine/animation/Curve.h"

#include "engine/content/Optional.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

// It sits among the times in a map, so loops over the entries must step over it.
constexpr std::string_view kEaseKey = "ease";

// Divides by the time between the keys, which must therefore differ.
float SlopeBetween(Curve::Key from, Curve::Key to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, level at a peak: with such slopes a cubic stays between its keys.
float GentleSlope(float before, float after) {
    // Slopes of 1 and 3 give 1.5; 1 and -2 give 0. The test also keeps opposite slopes, whose sum
    // may be 0, away from the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Needs at least two keys, which the constructor ensures by asking only when a next key exists.
float SmoothSlope(const std::vector<Curve::Key>& keys, std::size_t at) {
    const std::size_t last = keys.size() - 1;
    if (at != 0 && at != last) {
        return GentleSlope(SlopeBetween(keys[at - 1], keys[at]), SlopeBetween(keys[at], keys[at + 1]));
    }
    // A curve that ends where it began is likely to be looped, and must not hesitate at the seam.
    if (keys[0].value != keys[last].value) return 0;
    // Both ends get the same slope, made from the last gap and the first, so the curve passes the
    // seam without a corner.
    return GentleSlope(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
}

std::vector<Curve::Key> SpreadKeys(const Node& list, float span, FunctionRef<float(const Node&)> read) {
    const std::vector<Node>& items = list.Items();
    std::vector<Curve::Key> keys;
    for (const Node& item : items) {
        // Three items over a span of 2 land at 0, 1 and 2. A lone item takes 0 without dividing by
        // a count of 0.
        const float part = keys.empty() ? 0 : static_cast<float>(keys.size()) / static_cast<float>(items.size() - 1);
        keys.push_back({span * part, read(item)});
    }
    return keys;
}

std::vector<Curve::Key> TimedKeys(const Node& map, FunctionRef<float(const Node&)> read) {
    std::vector<Curve::Key> keys;
    for (const auto& [time, value] : map.Entries()) {
        if (time.Text() == kEaseKey) continue;
        // A time that is not a number would upset the sort below, and an infinite one the widths
        // between keys.
        if (!std::isfinite(time.Real())) time.Fail("the time of a key must be finite");
        keys.push_back({time.Real(), read(value)});
    }
    // Keys that an override adds come after those of its base.
    std::ranges::sort(keys, {}, &Curve::Key::time);
    // Sorting has put equal times side by side. They would make a piece of no width, and a
    // division by 0.
    if (std::ranges::adjacent_find(keys, {}, &Curve::Key::time) != keys.end()) map.Fail("two keys have the same time");
    return keys;
}

}  // namespace

REFLECT_ENUM(Ease, Linear, Smooth, Step);

Curve::Curve(const std::vector<Key>& keys, Ease ease) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Piece& piece = pieces_.emplace_back(Piece{keys[i].time, keys[i].value, 0, 0, 0});
        // The last piece stays flat, which holds the final value for good. With Step every piece
        // does.
        if (i + 1 == keys.size() || ease == Ease::Step) continue;

        const float mean = SlopeBetween(keys[i], keys[i + 1]);
        piece.linear = mean;
        if (ease == Ease::Linear) continue;

        const float width = keys[i + 1].time - keys[i].time;
        const float entry = SmoothSlope(keys, i);
        const float exit = SmoothSlope(keys, i + 1);
        piece.linear = entry;
        // These make the piece arrive at the next key with slope `exit`. From 0 at time 0 to 4 at
        // time 2, with level ends, `mean` is 2, `square` 3 and `cube` -1: halfway gives 3 - 1 = 2,
        // and the end 12 - 8 = 4.
        piece.square = (3 * mean - 2 * entry - exit) / width;
        piece.cube = (entry + exit - 2 * mean) / (width * width);
    }
}

Curve Curve::FromNode(const Node& node) {
    return Parse(node, 1, Ease::Linear, [](const Node& value) { return value.Real(); });
}

Curve Curve::Parse(const Node& node, float span, Ease ease, FunctionRef<float(const Node&)> read) {
    if (node.IsScalar()) return read(node);

    const std::vector<Key> keys = node.IsList() ? SpreadKeys(node, span, read) : TimedKeys(node, read);
    if (keys.empty()) node.Fail("a curve needs at least one key");
    // Only a map has room for an 'ease'; a list takes the caller's.
    return {keys, node.IsMap() ? EnumOr(node[kEaseKey], ease) : ease};
}

// First means first as written, not earliest in time. The result refers into `node` and lives no
// longer than it.
const Node& Curve::FirstValue(const Node& node) {
    if (node.IsScalar()) return node;
    if (node.IsList() && !node.Items().empty()) return node.Items().front();
    if (node.IsMap()) {
        for (const auto& [time, value] : node.Entries()) {
            if (time.Text() != kEaseKey) return value;
        }
    }
    node.Fail("a curve needs at least one key");
}

float Curve::At(float time) const {
    auto piece = pieces_.begin();
    // Written as a negation so that a time that is not a number also gets the first value. A time
    // exactly on a later key belongs to the piece that begins there.
    if (!(time > piece->start)) return piece->constant;
    while (piece + 1 != pieces_.end() && time >= piece[1].start) ++piece;

    const float t = time - piece->start;
    return piece->constant + t * (piece->linear + t * (piece->square + t * piece->cube));
}

Gradient Gradient::FromNode(const Node& node) {
    // Each channel reads all the keys again and keeps one part, so the four curves share their
    // times and ease.
    const auto channel = [&](float Color::*part) {
        return Curve::Parse(node, 1, Ease::Linear, [&](const Node& value) { return value.AsColor().*part; });
    };
    Gradient gradient;
    gradient.channels_ = {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
    return gradient;
}

}  // namespace quarry
