#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>
#include <utility>

#include "engine/content/NodeData.h"

namespace quarry {

/// Builds nodes straight from the YAML reader's events.
class NodeParser final : public YAML::EventHandler {
public:
    explicit NodeParser(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {}

    Node Parse(std::string_view yaml) {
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
