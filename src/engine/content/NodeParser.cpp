#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/content/NodeData.h"

namespace quarry {

namespace {

/// Lists and maps nested deeper than any content needs. Below it the reader's stacks stay small, and so does the
/// recursion that frees nodes.
constexpr std::size_t kDeepest = 64;
/// Values, keys and collections that a file may hold: so many, and one more for each so many bytes. Each costs some
/// 175 bytes, so that a file's nodes take at most 22 MB and 22 bytes for each of its bytes. The largest shipped file
/// holds 3,200 in 20 KB; a catalogue of 100,000 levels holds 600,000 in 5 MB.
constexpr std::size_t kFreeNodes = std::size_t{1} << 17;
constexpr std::size_t kBytesPerNode = 8;

/// The reader's line, counted from 1 and kept within an int.
int LineFrom(std::size_t zeroBased) {
    return static_cast<int>(std::min<std::size_t>(zeroBased, std::numeric_limits<int>::max() - 1)) + 1;
}

/// The scalars that stand for no value when written plainly and untagged, as `~` or an empty value do.
bool MeansAbsent(const yaml_event_t& event) {
    const auto& scalar = event.data.scalar;
    if (!scalar.plain_implicit || scalar.style != YAML_PLAIN_SCALAR_STYLE) return false;
    const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Owns the reader and the event that it last gave.
class Reader {
public:
    explicit Reader(std::string_view yaml) {
        yaml_parser_initialize(&parser_);
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
    }
    ~Reader() {
        Release();
        yaml_parser_delete(&parser_);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// False when the text is not YAML; then `parser()` tells why.
    bool Next() {
        Release();
        held_ = yaml_parser_parse(&parser_, &event_) != 0;
        return held_;
    }
    const yaml_event_t& event() const { return event_; }
    const yaml_parser_t& parser() const { return parser_; }

private:
    void Release() {
        if (held_) yaml_event_delete(&event_);
        held_ = false;
    }

    yaml_parser_t parser_;
    yaml_event_t event_{};
    bool held_ = false;
};

}  // namespace

/// Builds nodes straight from the YAML reader's events. The reader looks no more than some thousand characters past
/// its last event, so that nesting and size are bounded here as they come, before they take memory.
class NodeParser final {
public:
    NodeParser(std::string_view yaml, std::string file)
        : yaml_(yaml),
          file_(std::make_shared<const std::string>(std::move(file))),
          mostNodes_(kFreeNodes + yaml.size() / kBytesPerNode) {}

    Node Parse() {
        Reader reader(yaml_);
        for (;;) {
            if (!reader.Next()) FailToRead(reader.parser());
            const yaml_event_t& event = reader.event();
            const int line = LineFrom(event.start_mark.line);
            switch (event.type) {
                case YAML_SCALAR_EVENT: AddScalar(event, line); break;
                case YAML_SEQUENCE_START_EVENT: Open(Data::Kind::List, line); break;
                case YAML_MAPPING_START_EVENT: Open(Data::Kind::Map, line); break;
                case YAML_SEQUENCE_END_EVENT: Add(Close()); break;
                case YAML_MAPPING_END_EVENT: CloseMap(); break;
                case YAML_ALIAS_EVENT: Fail(line, "use a base in place of an alias");
                case YAML_DOCUMENT_END_EVENT:
                case YAML_STREAM_END_EVENT: return root_;
                default: break;
            }
        }
    }

private:
    using Data = Node::Data;

    void AddScalar(const yaml_event_t& event, int line) {
        if (MeansAbsent(event)) return Add(New(Data::Kind::Absent, line));
        auto data = New(Data::Kind::Scalar, line);
        data->text.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        Add(std::move(data));
    }

    void CloseMap() {
        auto map = Close();
        const std::vector<Node> keysAndValues = std::exchange(map->items, {});
        map->entries.reserve(keysAndValues.size() / 2);
        const Node* unfit = nullptr;
        for (std::size_t i = 0; i + 1 < keysAndValues.size() && !unfit; i += 2) {
            if (!keysAndValues[i].IsScalar()) unfit = &keysAndValues[i];
            map->entries.push_back({keysAndValues[i], keysAndValues[i + 1]});
        }
        if (unfit) map->entries.pop_back();

        // The first mistake in the file is the one reported: a key given twice before any key that is not a word.
        map->IndexKeys();
        if (const std::size_t repeat = map->FirstRepeat(); repeat < map->entries.size()) {
            const Node& key = map->entries[repeat].key;
            key.Fail(fmt::format("\"{}\" is given twice", key.Text()));
        }
        if (unfit) unfit->Fail("a key must be a single word or text");
        Add(std::move(map));
    }

    std::shared_ptr<Data> New(Data::Kind kind, int line) {
        if (++nodes_ > mostNodes_) {
            Fail(line, fmt::format("more than {} values in a file of {} bytes", mostNodes_, yaml_.size()));
        }
        return std::make_shared<Data>(Data{kind, file_, line});
    }

    [[noreturn]] void Fail(int line, std::string_view problem) const {
        Data::Seal(std::make_shared<Data>(Data{Data::Kind::Absent, file_, line})).Fail(problem);
    }

    [[noreturn]] void FailToRead(const yaml_parser_t& parser) const {
        const std::string problem = parser.problem ? parser.problem : "the text cannot be read";
        // A fault in the text's encoding is placed by its byte, the others by their line.
        const std::size_t line =
            parser.error == YAML_READER_ERROR
                ? std::count(yaml_.begin(), yaml_.begin() + std::min(parser.problem_offset, yaml_.size()), '\n')
                : parser.problem_mark.line;
        // The context is what was being read, such as a list that is never closed, and where it began.
        Fail(LineFrom(line), parser.context ? fmt::format("{} from line {}, {}", parser.context,
                                                          LineFrom(parser.context_mark.line), problem)
                                            : problem);
    }

    void Open(Data::Kind kind, int line) {
        if (open_.size() == kDeepest) Fail(line, "nested too deeply");
        open_.push_back(New(kind, line));
    }

    std::shared_ptr<Data> Close() {
        auto closed = std::move(open_.back());
        open_.pop_back();
        return closed;
    }

    void Add(std::shared_ptr<Data> data) {
        (open_.empty() ? root_ : open_.back()->items.emplace_back()) = Data::Seal(std::move(data));
    }

    std::string_view yaml_;
    std::shared_ptr<const std::string> file_;
    std::size_t mostNodes_;
    std::vector<std::shared_ptr<Data>> open_;
    std::size_t nodes_ = 0;
    Node root_;
};

Node Node::Parse(std::string_view yaml, std::string file) {
    return NodeParser(yaml, std::move(file)).Parse();
}

}  // namespace quarry
