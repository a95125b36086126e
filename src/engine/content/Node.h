#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace quarry {

/// Something is wrong in a content file; the text begins with "file:line: " where they are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it was written. It never changes, is cheap to copy, and may be shared
/// between threads. Reading it as what it is not throws a `ContentError`.
class Node {
public:
    struct Entry;

    /// An absent node, which is also what `~` and a missing key give.
    Node() = default;

    /// `file` is only for messages. Aliases, repeated keys, runaway nesting and more values than a text of its size
    /// may hold are refused, in time and memory in proportion to the text.
    static Node Parse(std::string_view yaml, std::string file);
    /// New nodes that report errors at `where`.
    static Node Scalar(std::string text, const Node& where = {});
    static Node List(std::vector<Node> items, const Node& where = {});
    static Node Map(std::vector<Entry> entries, const Node& where = {});

    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    bool Flag() const;
    int Int() const;
    /// Finite and within the range of a float: an endless health or time from a file would never run out.
    float Real() const;
    /// A list of numbers, or one number for all.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// "#rrggbb", "#rrggbbaa", three or four numbers, or a name from palette.yaml with an optional alpha: "ink 0.5".
    Color AsColor() const;

    /// An absent node has no items and no entries.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// The value of a key, or an absent node.
    const Node& operator[](std::string_view key) const;
    /// The value of a key that must be there.
    const Node& Require(std::string_view key) const;
    /// Throws for any other key, so that a misspelt one never passes silently.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The address of the shared data, the same for every copy: a key for caches.
    const void* Identity() const { return data_.get(); }

private:
    friend class NodeParser;
    friend Node Merge(const Node& base, const Node& over);
    struct Data;

    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    Node key;
    Node value;
};

/// `over` laid on `base`: maps merge key by key, in the base's order; anything else replaces.
Node Merge(const Node& base, const Node& over);

}  // namespace quarry
