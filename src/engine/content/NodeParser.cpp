#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/content/NodeData.h"

namespace quarry {

namespace {

bool Blank(std::string_view text, std::size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n';
}

/// Where a quoted scalar that starts at `open` ends, or where its line ends if it may not go on over lines.
std::size_t QuotedEnd(std::string_view text, std::size_t open, bool overLines) {
    const char quote = text[open];
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\n' && !overLines) return at - 1;
        if (quote == '"' && text[at] == '\\') {
            if (!overLines && at + 1 < text.size() && text[at + 1] == '\n') return at;
            ++at;
        } else if (text[at] == quote) {
            if (quote == '"' || at + 1 == text.size() || text[at + 1] != '\'') return at;
            ++at;
        }
    }
    return text.size();
}

/// The line of the first bracket that opens more than `deepest` flow collections, or 0, reading quoted text as
/// ending where it closes or else where its line does.
int LineBeyondDepth(std::string_view text, std::size_t deepest, bool quotesOverLines) {
    constexpr std::string_view kFlowMarks = ",[]{}";
    std::size_t depth = 0;
    int line = 1;
    bool nodeStart = true;  // where a quoted scalar may begin
    bool plain = false;     // within a plain scalar, which takes quotes as text
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
            // Within brackets a line break is a blank; outside them each line starts afresh.
            if (depth == 0) {
                nodeStart = true;
                plain = false;
            }
            continue;
        }
        if (c == '#' && (at == 0 || Blank(text, at - 1))) {
            at = std::min(text.find('\n', at), text.size()) - 1;
            continue;
        }
        if (plain) {
            if (c == ':' && Blank(text, at + 1)) {
                plain = false;
                nodeStart = true;
            }
            if (depth == 0 || kFlowMarks.find(c) == std::string_view::npos) continue;
            plain = false;
        }
        if (c == '[' || c == '{') {
            if (++depth > deepest) return line;
            nodeStart = true;
        } else if (c == ']' || c == '}') {
            depth -= depth > 0;
            nodeStart = false;
        } else if (c == ',') {
            nodeStart = true;
        } else if ((c == '"' || c == '\'') && nodeStart) {
            const std::size_t end = QuotedEnd(text, at, quotesOverLines);
            line += static_cast<int>(std::count(text.begin() + at, text.begin() + std::min(end, text.size()), '\n'));
            at = end;
            nodeStart = false;
        } else if ((c == '-' || c == '?' || c == ':') && Blank(text, at + 1)) {
            nodeStart = true;
        } else if (!Blank(text, at)) {
            plain = nodeStart;
            nodeStart = false;
        }
    }
    return 0;
}

/// The line of the first bracket that opens more than `deepest` flow collections, or 0. The YAML reader scans a
/// whole flow collection before it reports its start, holding hundreds of bytes for each bracket, so this is looked
/// for before the reader sees the text. Quotes and comments are read as the reader does, both as if quoted text
/// could go on over lines and as if it could not, so that text which cannot be told from its lines alone does not
/// hide brackets. Brackets in such text may then count, which refuses it only when it opens more than it closes.
int LineBeyondFlowDepth(std::string_view text, std::size_t deepest) {
    const int overLines = LineBeyondDepth(text, deepest, true), withinLines = LineBeyondDepth(text, deepest, false);
    return overLines == 0 || withinLines == 0 ? std::max(overLines, withinLines) : std::min(overLines, withinLines);
}

}  // namespace

/// Builds nodes straight from the YAML reader's events.
class NodeParser final : public YAML::EventHandler {
public:
    explicit NodeParser(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {}

    Node Parse(std::string_view yaml) {
        if (const int line = LineBeyondFlowDepth(yaml, kDeepest)) {
            YAML::Mark mark;
            mark.line = line - 1;
            Fail(mark, "nested too deeply");
        }
        std::istringstream stream{std::string(yaml)};
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& failure) {
            Fail(failure.mark, failure.msg);
        }
        return root_;
    }

private:
    using Data = Node::Data;
    using Text = const std::string&;

    static constexpr std::size_t kDeepest = 64;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(New(Data::Kind::Absent, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Fail(mark, "use a base in place of an alias"); }

    void OnScalar(const YAML::Mark& mark, Text, YAML::anchor_t, Text value) override {
        auto data = New(Data::Kind::Scalar, mark);
        data->text = value;
        Add(std::move(data));
    }

    void OnSequenceStart(const YAML::Mark& mark, Text, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Data::Kind::List, mark);
    }
    void OnMapStart(const YAML::Mark& mark, Text, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Data::Kind::Map, mark);
    }
    void OnSequenceEnd() override { Add(Close()); }

    void OnMapEnd() override {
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

    std::shared_ptr<Data> New(Data::Kind kind, const YAML::Mark& mark) const {
        return std::make_shared<Data>(Data{kind, file_, std::max(mark.line, 0) + 1});
    }

    [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view problem) const {
        Data::Seal(New(Data::Kind::Absent, mark)).Fail(problem);
    }

    void Open(Data::Kind kind, const YAML::Mark& mark) {
        if (open_.size() == kDeepest) Fail(mark, "nested too deeply");
        open_.push_back(New(kind, mark));
    }

    std::shared_ptr<Data> Close() {
        auto closed = std::move(open_.back());
        open_.pop_back();
        return closed;
    }

    void Add(std::shared_ptr<Data> data) {
        (open_.empty() ? root_ : open_.back()->items.emplace_back()) = Data::Seal(std::move(data));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<std::shared_ptr<Data>> open_;
    Node root_;
};

Node Node::Parse(std::string_view yaml, std::string file) {
    return NodeParser(std::move(file)).Parse(yaml);
}

}  // namespace quarry
