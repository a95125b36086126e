/*
 * Turns the text form of a clip into tracks, events and travel curves, and answers where in the
 * clip a running time falls. Load reads the length first, because every curve and event time is
 * read against it, then hands each curve to a TrackReader, which picks the axes from the key's
 * name and the shape of its first value. At play time the clip stays unchanged: callers keep their
 * own times, which may run past the end or below 0, and pass them to TimeWithin and
 * ForEachStretch.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Text.h"
#include "engine/content/Optional.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(WrapMode, Once, Loop, PingPong, Hold);

namespace {

using Aspect = AnimationClip::Aspect;
using Track = AnimationClip::Track;

// In seconds. ForEachStretch divides by the length, so it must stay above 0.
constexpr float kShortestClip = 0.001f;
constexpr float kLongestClip = 3600;
/// A frame that skips more rounds of a loop than this does not raise the events of the rest.
constexpr int kMostRoundsAFrame = 16;

// A key such as `position` or `move`: both drive the same aspect, but the second adds to the rest
// pose.
struct PoseWord {
    std::string_view word;
    Aspect aspect;
    bool relative;
};

constexpr PoseWord kPoseWords[] = {
    {"position", Aspect::Position, false}, {"rotation", Aspect::Rotation, false}, {"scale", Aspect::Scale, false},
    {"move", Aspect::Position, true},      {"turn", Aspect::Rotation, true},      {"grow", Aspect::Scale, true},
};

/// Splits at the first `separator`; without one, the second half is empty.
std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), {}};
    // Later separators stay in the second half: "A.b.c" gives "A" and "b.c", so a field may itself
    // be a path.
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

constexpr auto kReadReal = [](const Node& value) { return value.Real(); };

// Reads one curve at a time into a track, with the length and the default ease that the whole clip
// shares.
class TrackReader {
public:
    TrackReader(float length, Ease ease) : length_(length), ease_(ease) {}

    Track Read(std::string_view target, const Node& key, const Node& keys) const {
        if (!keys) key.Fail("a curve needs at least one key");
        Track track;
        track.where = key;
        track.optional = target.ends_with('?');
        // The flag counts as 1 here and takes off the question mark: "Hat?" becomes "Hat", while
        // "Hat" stays whole.
        track.target = target.substr(0, target.size() - track.optional);

        const auto [head, tail] = Cut(key.Text(), '.');
        if (const auto pose = std::ranges::find(kPoseWords, head, &PoseWord::word); pose != std::end(kPoseWords)) {
            track.aspect = pose->aspect;
            track.relative = pose->relative;
            // "position" gives three axes, "position.y" just axis 1, so that the track holds no
            // curve for x and z.
            track.axes = tail.empty() ? PoseAxes(keys, pose->aspect) : Axes{{AxisIndex(tail, key), Numbers(keys)}};
        } else if (key.Text() == "active") {
            track.aspect = Aspect::Active;
            track.axes = Flags(keys);
        } else if (const ClassInfo* type = FindClass(head); type && !tail.empty()) {
            track.component = head;
            track.field = tail;
            track.axes = FieldAxes(keys, type->RangeOf(tail));
        } else {
            key.Fail(fmt::format("'{}' is none of position, rotation, scale, move, turn, grow, active, Class.field",
                                 key.Text()));
        }
        return track;
    }

private:
    using Axes = std::vector<Track::Axis>;

    static int AxisIndex(std::string_view name, const Node& where) {
        if (name != "x" && name != "y" && name != "z") where.Fail(fmt::format("there is no axis '{}'", name));
        // Holds just for the three letters let through above: 'y' - 'x' is 1.
        return name.front() - 'x';
    }

    Curve Numbers(const Node& keys) const { return Curve::Parse(keys, length_, ease_, kReadReal); }

    // Ignores the clip's ease, as there is nothing between on and off.
    Axes Flags(const Node& keys) const {
        return {{0, Curve::Parse(keys, length_, Ease::Step, [](const Node& value) { return value.Flag(); })}};
    }

    // Parses the same keys once for each axis, taking number `i` out of every value.
    Axes Parts(const Node& keys, int count, FunctionRef<float(const Node&, int)> part) const {
        Axes axes;
        for (int i = 0; i < count; ++i) {
            axes.push_back({i, Curve::Parse(keys, length_, ease_, [&](const Node& value) { return part(value, i); })});
        }
        return axes;
    }

    /// A list of plain numbers is one vector, except for a scale: there they are keys for all three axes.
    Axes PoseAxes(const Node& keys, Aspect aspect) const {
        // Position [0, 1, 0] is wrapped in a further list and so becomes a single key with one
        // vector. In [[0, 0, 0], [0, 1, 0]] the first value is a list, so these are two keys
        // already.
        const bool constant = aspect != Aspect::Scale && keys.IsList() && Curve::FirstValue(keys).IsScalar();
        return Parts(constant ? Node::List({keys}, keys) : keys, 3,
                     [](const Node& value, int i) { return value.AsVec3()[i]; });
    }

    /// A curve may give a field only what content could: `range` is the field's.
    Axes FieldAxes(const Node& keys, Range range) const {
        // The first value settles the kind for the whole curve: a list gives one axis per number,
        // true or false a flag, a number one axis, and anything else is read as a colour with four
        // axes.
        const Node& first = Curve::FirstValue(keys);
        if (first.IsList()) {
            const std::size_t count = first.Items().size();
            return Parts(keys, static_cast<int>(count), [&](const Node& value, int i) {
                // Must come before the indexing below, since a later key may have fewer numbers
                // than the first.
                if (value.Items().size() != count) value.Fail(fmt::format("expected {} numbers", count));
                range.Check(value.Items()[i]);
                return value.Items()[i].Real();
            });
        }
        if (first.Text() == "true" || first.Text() == "false") return Flags(keys);
        if (ParseReal(first.Text())) {
            return {{0, Curve::Parse(keys, length_, ease_, [&](const Node& value) {
                         range.Check(value);
                         return value.Real();
                     })}};
        }
        return Parts(keys, 4, [](const Node& value, int i) {
            const Color color = value.AsColor();
            return std::array{color.r, color.g, color.b, color.a}[i];
        });
    }

    float length_;
    Ease ease_;
};

// Linear whatever the clip's ease is. A direction that is not written gets an empty curve.
AnimationClip::Travel ReadTravel(const Node& node, float length) {
    node.AllowOnly({"x", "y", "z", "turn"});
    const auto curve = [&](std::string_view key) {
        return node[key] ? Curve::Parse(node[key], length, Ease::Linear, kReadReal) : Curve();
    };
    return {curve("x"), curve("y"), curve("z"), curve("turn")};
}

}  // namespace

void AnimationClip::Load(const Node& node) {
    node.AllowOnly({"length", "wrap", "ease", "curves", "events", "travel"});
    length = RealOr(node["length"], length, kShortestClip, kLongestClip);
    wrap = EnumOr(node["wrap"], wrap);

    const TrackReader reader(length, EnumOr(node["ease"], Ease::Smooth));
    for (const auto& [target, curves] : node["curves"].Entries()) {
        for (const auto& [key, keys] : curves.Entries()) tracks.push_back(reader.Read(target.Text(), key, keys));
    }

    for (const auto& [time, calls] : node["events"].Entries()) {
        for (const Node& call : OneOrMany(calls))
            events.push_back({CallText::FromNode(call), RealOr(time, 0, 0, length), call});
    }
    // Stable, so that calls written for the same time keep their written order.
    std::ranges::stable_sort(events, {}, &Cue::time);

    if (node["travel"]) travel = ReadTravel(node["travel"], length);
}

// At length 2, a time of 2.5 leads to 0.5 in a loop, to 1.5 in a ping-pong, and to 2 in the other
// modes.
float AnimationClip::TimeWithin(float time, WrapMode mode) const {
    if (mode == WrapMode::Loop) return Repeat(time, length);
    if (mode == WrapMode::PingPong) return PingPong(time, length);
    return Clamp(time, 0, length);
}

// Cuts the way at the borders between rounds. At length 2, going from 1.5 to 2.5 visits 1.5 to 2
// and then 0 to 0.5 in a loop, or 2 to 1.5 as the second stretch in a ping-pong. Played backwards,
// the stretches come in reverse with `from` above `to`.
void AnimationClip::ForEachStretch(float from, float to, WrapMode mode, FunctionRef<void(float, float)> visit) const {
    const auto visitRound = [&](int round) {
        const auto within = [&](float time) {
            // In double, so that the start of a late round is not rounded to float before it is
            // subtracted.
            const float passed = Clamp(static_cast<float>(time - static_cast<double>(round) * length), 0, length);
            // Compared with 0 rather than 1, because the remainder of a negative odd round is -1.
            return mode == WrapMode::PingPong && round % 2 != 0 ? length - passed : passed;
        };
        // Skips the empty stretch that arises when a time lies right on a border.
        if (within(from) != within(to)) visit(within(from), within(to));
    };
    if (mode == WrapMode::Once || mode == WrapMode::Hold) return visitRound(0);

    // Rounded down, not towards zero: at length 2, a time of -0.5 belongs to round -1.
    const int last = FloorToInt(static_cast<double>(to) / length);
    int round = FloorToInt(static_cast<double>(from) / length);
    for (int visited = 0; visited < kMostRoundsAFrame; ++visited) {
        visitRound(round);
        if (round == last) break;
        round += round < last ? 1 : -1;
    }
}

}  // namespace quarry
