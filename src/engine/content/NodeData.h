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

    static std::shared_ptr<Data> At(Kind kind, const Node& where);

    static Node Seal(std::shared_ptr<const Data> data) {
        Node node;
        node.data_ = std::move(data);
        return node;
    }
};

}  // namespace quarry
