/*
 * Adapts simple value types to `Type`, so that code that holds only an address can load, copy,
 * read and write them. `PlainType<T>` implements the interface once and takes what differs from
 * `Form<T>`: `Load` parses content, `From` unpacks a `Value`, and `kKind` tells which kind of
 * `Value` fits. Two parts are optional and detected with `requires`: `To`, where a type needs
 * converting before it travels, and `kMembers`, where its parts can be reached by name.
 * `Plain<T>()` hands out one shared, stateless object per type.
 */
#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeOf.h"

namespace quarry::types {

namespace {

using enum Value::Kind;

/// How one plain type is read from content, and how it travels as a `Value`.
template <class T>
struct Form;

template <>
struct Form<bool> {
    static constexpr Value::Kind kKind = Flag;
    static bool Load(const Node& node) { return node.Flag(); }
    static bool From(const Value& value) { return value.Flag(); }
};

// `bool` satisfies `std::integral` too, but its full specialization above takes precedence.
template <std::integral T>
struct Form<T> {
    static constexpr Value::Kind kKind = Number;
    static T Load(const Node& node) { return node.Int(); }
    static T From(const Value& value) { return TruncateToInt(value.Number()); }
};

template <std::floating_point T>
struct Form<T> {
    static constexpr Value::Kind kKind = Number;
    static T Load(const Node& node) { return static_cast<T>(ParseReal(node.Text()).value_or(node.Real())); }
    static T From(const Value& value) { return static_cast<T>(value.Number()); }
};

template <>
struct Form<std::string> {
    static constexpr Value::Kind kKind = Text;
    // A missing node loads as empty text.
    static std::string Load(const Node& node) { return node ? node.Text() : ""; }
    static std::string From(const Value& value) { return value.Text(); }
};

// `Vec2`, `Vec3` and `Quat` share the kind `Vector`, so `Accepts` lets a value read from one be
// written to another.
template <>
struct Form<Vec2> {
    static constexpr Value::Kind kKind = Vector;
    static constexpr std::array kMembers{std::pair{"x", &Vec2::x}, std::pair{"y", &Vec2::y}};
    static Vec2 Load(const Node& node) { return node.AsVec2(); }
    static Vec2 From(const Value& value) { return value.Vector(); }
};

template <>
struct Form<Vec3> {
    static constexpr Value::Kind kKind = Vector;
    static constexpr std::array kMembers{std::pair{"x", &Vec3::x}, std::pair{"y", &Vec3::y}, std::pair{"z", &Vec3::z}};
    static Vec3 Load(const Node& node) { return node.AsVec3(); }
    static Vec3 From(const Value& value) { return value.Vector(); }
};

// A rotation is given and read as Euler angles but kept as a quaternion. Without `kMembers` its
// axes have no names, so changing one angle means writing the whole vector.
template <>
struct Form<Quat> {
    static constexpr Value::Kind kKind = Vector;
    static Quat Load(const Node& node) { return Euler(node.AsVec3()); }
    static Quat From(const Value& value) { return Euler(value.Vector()); }
    static Value To(Quat rotation) { return EulerAngles(rotation); }
};

template <>
struct Form<quarry::Color> {
    using C = quarry::Color;
    static constexpr Value::Kind kKind = Value::Kind::Color;
    static constexpr std::array kMembers{std::pair{"r", &C::r}, std::pair{"g", &C::g}, std::pair{"b", &C::b},
                                         std::pair{"a", &C::a}};
    static C Load(const Node& node) { return node.AsColor(); }
    static C From(const Value& value) { return value.AsColor(); }
};

template <>
struct Form<Color32> {
    static constexpr Value::Kind kKind = Value::Kind::Color;
    static Color32 Load(const Node& node) { return ToColor32(node.AsColor()); }
    static Color32 From(const Value& value) { return ToColor32(value.AsColor()); }
    static Value To(Color32 color) { return ToColor(color); }
};

// No kind of `Value` holds a rectangle: `Read` gives an empty one and `Accepts` refuses whatever
// it is offered. `From` and `To` exist so that `PlainType` compiles. By name, its four numbers are
// reached one at a time.
template <>
struct Form<Rect> {
    static constexpr Value::Kind kKind = None;
    static constexpr std::array kMembers{std::pair{"x", &Rect::x}, std::pair{"y", &Rect::y},
                                         std::pair{"width", &Rect::width}, std::pair{"height", &Rect::height}};
    static Rect Load(const Node& node) {
        const std::vector<Node>& items = node.Items();
        // `Fail` has to throw, because the next line takes four items for granted.
        if (items.size() != 4) node.Fail("expected x, y, width and height");
        return {items[0].Real(), items[1].Real(), items[2].Real(), items[3].Real()};
    }
    static Rect From(const Value&) { return {}; }
    static Value To(Rect) { return {}; }
};

template <>
struct Form<LayerMask> {
    static constexpr Value::Kind kKind = Number;
    // Takes a layer, `all`, `none`, a list, or a map with `except`, and calls itself for what a
    // list or `except` contains. `[a, b]` is the union of both, `except: [a, b]` is the complement
    // of that union, and an empty list equals `none`.
    static LayerMask Load(const Node& node) {
        if (node.IsMap()) {
            node.AllowOnly({"except"});
            return ~Load(node["except"]);
        }
        if (node.IsScalar()) {
            if (node.Text() == "all") return LayerMask::All();
            return node.Text() == "none" ? LayerMask() : LayerMask::Of({Content::LayerOf(node)});
        }
        LayerMask mask;
        for (const Node& layer : node.Items()) mask = mask | Load(layer);
        return mask;
    }
    static LayerMask From(const Value& value) { return {static_cast<std::uint32_t>(TruncateToInt(value.Number()))}; }
    // The bits travel as a signed int: a mask with all 32 bits set reads as -1, and `From` turns
    // -1 back into the same bits.
    static Value To(LayerMask mask) { return static_cast<int>(mask.bits); }
};

template <class T>
class PlainType final : public Type {
public:
    void Load(void* address, const Node& node, const Linker&) const override { At(address) = Form<T>::Load(node); }
    void Copy(void* to, const void* from, Remap) const override { At(to) = *static_cast<const T*>(from); }
    void Write(void* address, const Value& value) const override { At(address) = Form<T>::From(value); }
    Value::Kind Kind() const override { return Form<T>::kKind; }

    Value Read(const void* address) const override {
        const T& value = *static_cast<const T*>(address);
        if constexpr (requires { Form<T>::To(value); }) {
            return Form<T>::To(value);
        } else {
            return value;
        }
    }

    /// A flag also takes a number, so that a curve can switch it.
    bool Accepts(const Value& value) const override {
        return Type::Accepts(value) || (Kind() == Flag && value.Holds() == Number);
    }

    bool Member([[maybe_unused]] void* address, [[maybe_unused]] std::string_view name, Access,
                [[maybe_unused]] PlaceVisitor visit) const override {
        if constexpr (requires { Form<T>::kMembers; }) {
            for (const auto& [memberName, member] : Form<T>::kMembers) {
                if (name != memberName) continue;
                // The visitor gets an address inside the object itself, so a write changes it in
                // place. That address is untyped: an entry of `kMembers` that is no float would
                // still compile, and be misread.
                visit({TypeOf<float>(), &(At(address).*member)});
                return true;
            }
        }
        return false;
    }

private:
    static T& At(void* address) { return *static_cast<T*>(address); }
};

}  // namespace

template <class T>
const Type& Plain() {
    // Made on first use, since `REFLECT` asks for types while statics of other files are still
    // being initialised.
    static const PlainType<T> type;
    return type;
}

// The body of `Plain` is visible only here, so a type added to `IsPlain` needs a `Form` and a line
// below, or its users fail to link.
template const Type& Plain<bool>();
template const Type& Plain<int>();
template const Type& Plain<std::int64_t>();
template const Type& Plain<float>();
template const Type& Plain<double>();
template const Type& Plain<std::string>();
template const Type& Plain<Vec2>();
template const Type& Plain<Vec3>();
template const Type& Plain<Quat>();
template const Type& Plain<quarry::Color>();
template const Type& Plain<Color32>();
template const Type& Plain<Rect>();
template const Type& Plain<LayerMask>();

}  // namespace quarry::types
