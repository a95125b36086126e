/*
 * Splits a call's first word at its last dot into receiver and operation, and the receiver at its
 * first "@" into class and object name; the other words become arguments.
 */
#include "engine/reflect/CallText.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/reflect/Type.h"

namespace quarry {

CallText CallText::FromNode(const Node& node) {
    const std::vector<std::string> words = SplitWords(node.Text());
    if (words.empty()) node.Fail("a call needs an operation");

    const std::string_view head = words.front();
    const std::size_t dot = head.rfind('.');
    // Without a dot, `npos + 1` wraps to 0 and the whole word is the operation.
    CallText call{.operation = std::string(head.substr(dot + 1)), .arguments = {words.begin() + 1, words.end()}};
    if (dot == head.npos) return call;

    const std::string_view receiver = head.substr(0, dot);
    const std::size_t at = receiver.find('@');
    call.type = FindClass(receiver.substr(0, at));
    if (!call.type) node.Fail(fmt::format("there is no class \"{}\"", receiver.substr(0, at)));
    if (at != receiver.npos) call.objectName = Unquote(receiver.substr(at + 1));
    return call;
}

}  // namespace quarry
