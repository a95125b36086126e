#pragma once

#include "engine/content/Node.h"

namespace quarry {

struct Node::Data {
    enum class Kind { Absent, Scalar, List, Map };

    Kind kind;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    /// For a map of many keys: the places of its entries, ordered by key and then by place. Empty for a small map,
    /// which is searched from the start.
    std::vector<std::size_t> byKey;

    static std::shared_ptr<Data> At(Kind kind, const Node& where);

    /// Fills `byKey` when there are enough entries to be worth it.
    void IndexKeys();
    /// The place of the first entry with this key, or the number of entries.
    std::size_t Place(std::string_view key) const;
    /// The place of the first entry whose key is also an earlier one's, or the number of entries.
    std::size_t FirstRepeat() const;

    static Node Seal(std::shared_ptr<const Data> data) {
        Node node;
        node.data_ = std::move(data);
        return node;
    }
};

}  // namespace quarry
