#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace quarry {

/// A field's value or an operation's argument on its way through the by-name table.
/// Enumerations travel as numbers and are also accepted by name; rotations travel as Euler angles.
class Value {
public:
    enum class Kind { None, Flag, Number, Text, Vector, Color, Reference };

    Value() = default;
    Value(bool flag) : kind_(Kind::Flag), number_(flag) {}
    template <class T>
    Value(T number) requires std::is_arithmetic_v<T> || std::is_enum_v<T> : kind_(Kind::Number),
                                                                            number_(static_cast<double>(number)) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(Vec2 vector) : Value(Vec3(vector, 0)) {}
    Value(Vec3 vector) : kind_(Kind::Vector), channels_{vector.x, vector.y, vector.z, 0} {}
    Value(Color color) : kind_(Kind::Color), channels_(color) {}
    template <class T>
    Value(const Handle<T>& target) : kind_(Kind::Reference), target_(target.template As<Entity>()) {}
    Value(const void*) = delete;  // a pointer would silently become a flag: pass a handle

    Kind Holds() const { return kind_; }

    /// Each gives its zero when the value is of another kind; flags and numbers read as one another.
    bool Flag() const { return number_ != 0; }
    double Number() const { return number_; }
    const std::string& Text() const { return text_; }
    Vec3 Vector() const { return {channels_.r, channels_.g, channels_.b}; }
    Color AsColor() const { return channels_; }
    Handle<Entity> Reference() const { return target_; }

    /// As a person would write it; a reference prints as its object's name, or "none".
    std::string ToText() const;

private:
    Kind kind_ = Kind::None;
    double number_ = 0;
    Color channels_ = kClear;
    std::string text_;
    Handle<Entity> target_;
};

}  // namespace quarry
