#pragma once

#include <string>
#include <vector>

namespace quarry {

class Node;
struct ClassInfo;

/// A call as content writes it: "Operation", "Class.Operation" or "Class@Name.Operation", and then its arguments.
struct CallText {
    /// Null when it names no class.
    const ClassInfo* type = nullptr;
    /// Empty when it names no object.
    std::string objectName;
    std::string operation;
    std::vector<std::string> arguments;

    /// Throws a `ContentError` for an empty call or an unknown class.
    static CallText FromNode(const Node& node);
};

}  // namespace quarry
