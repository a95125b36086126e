/*
 * Reads, builds and merges nodes, whose shared data is filled while it can still change and then
 * sealed as const. `Scalar`, `List` and `Map` take their place in a file from another node through
 * `Data::At`, so that an error in a derived value points at the text it came from. The typed
 * readers go through `Text` or `Items`, and a misfit ends in `Fail`, which throws with file and
 * line where they are known. Lookups by key meet in `Data::Place`, which needs `IndexKeys` to have
 * run on the finished entries of a large map.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/NodeData.h"

namespace quarry {

namespace {

// Without data, so it has no file or line to report. `operator[]` hands out references to it,
// which a local node could not outlive.
const Node kAbsent;

/// Below this many keys a map is searched from the start, which is quicker than keeping an order of them.
constexpr std::size_t kIndexedFrom = 16;

template <int N>
glm::vec<N, float> ReadVector(const Node& node) {
    if (node.IsScalar()) return glm::vec<N, float>(node.Real());
    if (!node.IsList() || node.Items().size() != N) node.Fail(fmt::format("expected {} numbers", N));

    glm::vec<N, float> vector;
    for (int axis = 0; axis < N; ++axis) vector[axis] = node.Items()[axis].Real();
    return vector;
}

/// A colour that is spelled out rather than named.
Color ReadChannels(const Node& node) {
    if (node.IsList()) {
        const std::vector<Node>& items = node.Items();
        if (items.size() != 3 && items.size() != 4) node.Fail("a colour has three or four numbers");
        return {items[0].Real(), items[1].Real(), items[2].Real(), items.size() == 4 ? items[3].Real() : 1};
    }

    const std::string_view text = node.Text();
    std::uint32_t bits = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // `from_chars` stops at the first character that is no hex digit, so it must have reached the
    // end: "#12g456" stops at the g. Eight digits at most always fit the 32 bits.
    if (!shaped || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        node.Fail(fmt::format("\"{}\" is not a colour", text));
    }
    // Six digits gain a full alpha as the lowest byte: "#102030" becomes 0x102030ff, which is read
    // as 16, 32, 48 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

}  // namespace

std::shared_ptr<Node::Data> Node::Data::At(Kind kind, const Node& where) {
    auto data = std::make_shared<Data>(Data{kind});
    if (where.data_) {
        data->file = where.data_->file;
        data->line = where.data_->line;
    }
    return data;
}

// Needs every key to be a scalar, as `Text` throws for others. The index holds places, so the
// entries must not be added to or reordered afterwards.
void Node::Data::IndexKeys() {
    if (entries.size() < kIndexedFrom) return;
    byKey.resize(entries.size());
    for (std::size_t place = 0; place < entries.size(); ++place) byKey[place] = place;
    std::ranges::sort(byKey, [&](std::size_t a, std::size_t b) {
        const int order = entries[a].key.Text().compare(entries[b].key.Text());
        // Equal keys stay in the order of their places, so that `Place` meets the first of them,
        // just as the search from the start does.
        return order != 0 ? order < 0 : a < b;
    });
}

std::size_t Node::Data::Place(std::string_view key) const {
    if (byKey.empty()) {
        const auto same =
            std::ranges::find(entries, key, [](const Entry& e) -> std::string_view { return e.key.Text(); });
        return static_cast<std::size_t>(same - entries.begin());
    }
    const auto first = std::ranges::lower_bound(
        byKey, key, {}, [&](std::size_t place) -> std::string_view { return entries[place].key.Text(); });
    // For a missing key the search stops at the next greater one or at the end, hence the second
    // comparison.
    return first != byKey.end() && entries[*first].key.Text() == key ? *first : entries.size();
}

std::size_t Node::Data::FirstRepeat() const {
    std::size_t first = entries.size();
    if (byKey.empty()) {
        for (std::size_t place = 1; place < entries.size() && first == entries.size(); ++place) {
            // `Place` gives the first entry with the key, so a smaller place means that the key
            // came before. Without an index there are fewer than 16 entries to compare.
            if (Place(entries[place].key.Text()) < place) first = place;
        }
        return first;
    }
    // All but the first of a run of equal keys repeat it.
    for (std::size_t i = 1; i < byKey.size(); ++i) {
        // The index is in order of keys, not of places, so the whole of it is searched for the
        // smallest: b, a, b, a is indexed as 1, 3, 0, 2, where 3 and 2 are repeats and 2 is the
        // answer.
        if (entries[byKey[i]].key.Text() == entries[byKey[i - 1]].key.Text()) first = std::min(first, byKey[i]);
    }
    return first;
}

Node Node::Scalar(std::string text, const Node& where) {
    auto data = Data::At(Data::Kind::Scalar, where);
    data->text = std::move(text);
    return Data::Seal(std::move(data));
}

Node Node::List(std::vector<Node> items, const Node& where) {
    auto data = Data::At(Data::Kind::List, where);
    data->items = std::move(items);
    return Data::Seal(std::move(data));
}

Node Node::Map(std::vector<Entry> entries, const Node& where) {
    auto data = Data::At(Data::Kind::Map, where);
    data->entries = std::move(entries);
    data->IndexKeys();
    return Data::Seal(std::move(data));
}

Node::operator bool() const {
    return data_ && data_->kind != Data::Kind::Absent;
}

bool Node::IsScalar() const {
    return data_ && data_->kind == Data::Kind::Scalar;
}

bool Node::IsList() const {
    return data_ && data_->kind == Data::Kind::List;
}

bool Node::IsMap() const {
    return data_ && data_->kind == Data::Kind::Map;
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return data_->text;
}

bool Node::Flag() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not \"{}\"", Text()));
    return Text() == "true";
}

int Node::Int() const {
    const std::optional<int> number = ParseInt(Text());
    if (!number) Fail(fmt::format("expected a whole number, not \"{}\"", Text()));
    return *number;
}

float Node::Real() const {
    const std::optional<double> number = ParseReal(Text());
    // Compared as a double, before the cast: a double beyond the range of a float has no defined
    // value as one.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("expected a number, not \"{}\"", Text()));
    }
    return static_cast<float>(*number);
}

Vec2 Node::AsVec2() const {
    return ReadVector<2>(*this);
}

Vec3 Node::AsVec3() const {
    return ReadVector<3>(*this);
}

Color Node::AsColor() const {
    if (!IsScalar()) return ReadChannels(*this);

    const std::vector<std::string> words = SplitWords(Text());
    if (words.empty() || words.size() > 2) Fail(fmt::format("\"{}\" is not a colour", Text()));
    // Held by value, because the palette that `Find` returns is a temporary and its entry is only
    // a reference.
    const Node named = words[0].starts_with('#') ? Scalar(words[0], *this) : Content::Find("", "palette")[words[0]];
    if (!named) Fail(fmt::format("palette.yaml has no colour \"{}\"", words[0]));

    // The palette's value is read as channels, not through `AsColor`, so a palette colour cannot
    // name another one and lookups cannot go round in circles.
    const Color color = ReadChannels(named);
    return words.size() == 2 ? color.WithAlpha(Scalar(words[1], *this).Real()) : color;
}

const std::vector<Node>& Node::Items() const {
    static const std::vector<Node> none;
    // Both kinds of absent node, one without data and one written as `~`, pass this test and give
    // an empty list.
    if (*this && !IsList()) Fail("expected a list");
    return data_ ? data_->items : none;
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> none;
    if (*this && !IsMap()) Fail("expected keys with values");
    return data_ ? data_->entries : none;
}

const Node& Node::operator[](std::string_view key) const {
    const std::vector<Entry>& entries = Entries();
    // Without data the entries are empty, so place 0 already counts as not found. A reference to a
    // found value lasts only as long as some copy of this map does.
    const std::size_t place = data_ ? data_->Place(key) : 0;
    return place < entries.size() ? entries[place].value : kAbsent;
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    // Reported at the map, since a missing value has no line of its own. A key written with `~`
    // counts as missing too.
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) != keys.end()) continue;
        entry.key.Fail(fmt::format("unknown key \"{}\"; known here: {}", entry.key.Text(), fmt::join(keys, ", ")));
    }
}

std::string Node::Where() const {
    return data_ && data_->file ? fmt::format("{}:{}", *data_->file, data_->line) : "";
}

void Node::Fail(std::string_view problem) const {
    const std::string where = Where();
    throw ContentError(where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem));
}

Node Merge(const Node& base, const Node& over) {
    // Only a node without data leaves the base as it is. A `~` written in `over` has data, so it
    // replaces the base's value with an absent one.
    if (!over.Identity()) return base;
    if (!base.IsMap() || !over.IsMap()) return over;

    // The keys that `over` adds, by the place that each takes; those of the base are in its own order of keys.
    std::vector<Node::Entry> entries = base.Entries();
    std::map<std::string_view, std::size_t> added;
    const auto placeOf = [&](std::string_view key) {
        const std::size_t place = base.data_->Place(key);
        if (place < base.Entries().size()) return place;
        const auto found = added.find(key);
        return found == added.end() ? entries.size() : found->second;
    };
    for (const Node::Entry& entry : over.Entries()) {
        const std::size_t place = placeOf(entry.key.Text());
        // A place equal to the size marks a new key, and is also where `push_back` puts it. With a
        // and b in the base, an `over` of c and b appends c at 2 and merges b at 1.
        if (place == entries.size()) {
            added.emplace(entry.key.Text(), place);
            entries.push_back(entry);
        } else {
            // The key is taken from `over` as well, so that an error about it points at the file
            // that last set it.
            entries[place] = {entry.key, Merge(entries[place].value, entry.value)};
        }
    }
    return Node::Map(std::move(entries), over);
}

}  // namespace quarry
