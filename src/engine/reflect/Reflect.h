#pragma once

#include <tuple>
#include <utility>

#include "engine/reflect/TypeOf.h"
#include "engine/scene/Behaviour.h"

/// Declares, once and in the class's .cpp file, what of a component, a record or an asset can be reached by name:
///
///     REFLECT(Door, BASE(Mechanism), CONFIGURED(speed, hinge), STATE(open, IsLocked), OPERATIONS(Open, Lock));
///
/// A field may be a number, flag, text, vector, rotation, colour, `Rect`, `LayerMask`, enumeration, `Handle`,
/// `AssetPtr`, `Event`, a record with a `REFLECT` of its own, a class with `static T FromNode(const Node&)`,
/// or a `std::vector`, `std::array` or `std::optional` of these.
#define REFLECT(Class, ...) REFLECT_AS(Class, #Class __VA_OPT__(, ) __VA_ARGS__)

/// The same under another name than the class's own.
#define REFLECT_AS(Class, name, ...)                                              \
    [[maybe_unused]] static const bool QUARRY_JOIN(reflected, __COUNTER__) = [] { \
        using Self = Class;                                                       \
        ::quarry::ClassBuilder<Self> table(name);                                 \
        __VA_OPT__((__VA_ARGS__);)                                                \
        return table.Register();                                                  \
    }()

/// The reflected class that it derives from. Not needed for `Component`, `Behaviour` and `Asset`.
#define BASE(Class) table.Base<Class>()

/// Public fields that content sets and that copies carry over.
#define CONFIGURED(...) (QUARRY_EACH(QUARRY_CONFIGURED, __VA_ARGS__) void())

/// Configured numbers that count or measure something, such as health, damage or shots. Content gives them as 0 or
/// more: a level of negative damage would heal, and one of negative health would never die.
#define AMOUNTS(...) (QUARRY_EACH(QUARRY_AMOUNT, __VA_ARGS__) void())

/// A configured number that content gives from `least` to `most`, such as the size of a pool or a burst: every count
/// that sizes memory or work has an upper end, which docs/content.md lists.
#define WITHIN(name, least, most) \
    table.Member<&Self::name>(#name, ::quarry::Field::Role::Configured, ::quarry::Range{least, most})

/// Public fields, or getters, that scripts and animation can reach but content cannot set.
#define STATE(...) (QUARRY_EACH(QUARRY_STATE, __VA_ARGS__) void())

/// A configured field behind a getter and a setter. The setter is also called before `OnCreate`, and on templates.
#define PROPERTY(name, Getter, Setter) \
    table.Accessor<&Self::Getter, &Self::Setter>(#name, ::quarry::Field::Role::Configured)
/// The same, given from `least` to `most`.
#define PROPERTY_WITHIN(name, Getter, Setter, least, most) \
    table.Accessor<&Self::Getter, &Self::Setter>(#name, ::quarry::Field::Role::Configured, ::quarry::Range{least, most})

/// State under a name of its own, through a getter and perhaps a setter: member pointers, or lambdas taking `Self&`.
#define STATE_AS(name, ...) table.Accessor<__VA_ARGS__>(#name, ::quarry::Field::Role::State)

/// Member functions, static or not, for messages, buttons, animation events and scripts.
#define OPERATIONS(...) (QUARRY_EACH(QUARRY_OPERATION, __VA_ARGS__) void())

/// Operations whose numbers are amounts, such as damage or a heal: a call that content writes gives them as 0 or more.
#define AMOUNT_OPERATIONS(...) (QUARRY_EACH(QUARRY_AMOUNT_OPERATION, __VA_ARGS__) void())

/// One of an overloaded set, or one with default arguments: `OVERLOAD(Load, int)` is the one that takes an int.
#define OVERLOAD(name, ...) \
    table.Overload<__VA_ARGS__>(#name, [](Self& self, auto&... args) -> decltype(auto) { return self.name(args...); })

/// Lets content and scripts use an enumeration's member names, and code ask for `NameOf` a value.
#define REFLECT_ENUM(Enum, ...)                                                                   \
    [[maybe_unused]] static const bool QUARRY_JOIN(reflected, __COUNTER__) = [] {                 \
        using Self = Enum;                                                                        \
        return ::quarry::RegisterEnum(typeid(Self), {{QUARRY_EACH(QUARRY_MEMBER, __VA_ARGS__)}}); \
    }()

#define QUARRY_CONFIGURED(name) table.Member<&Self::name>(#name, ::quarry::Field::Role::Configured),
#define QUARRY_AMOUNT(name) \
    table.Member<&Self::name>(#name, ::quarry::Field::Role::Configured, ::quarry::Range::Amount()),
#define QUARRY_STATE(name) table.Member<&Self::name>(#name, ::quarry::Field::Role::State),
#define QUARRY_OPERATION(name) table.Function<&Self::name>(#name, &Self::name),
#define QUARRY_AMOUNT_OPERATION(name) table.Function<&Self::name>(#name, &Self::name, ::quarry::Range::Amount()),
#define QUARRY_MEMBER(name) {#name, static_cast<int>(Self::name)},

#define QUARRY_JOIN(a, b) QUARRY_JOIN_NOW(a, b)
#define QUARRY_JOIN_NOW(a, b) a##b

// Applies a macro to each of up to 86 arguments: every rescan unrolls one more.
#define QUARRY_EACH(macro, ...) QUARRY_RESCAN_64(QUARRY_EACH_STEP(macro, __VA_ARGS__))
#define QUARRY_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(QUARRY_EACH_AGAIN QUARRY_PARENS(macro, __VA_ARGS__))
#define QUARRY_EACH_AGAIN() QUARRY_EACH_STEP
#define QUARRY_PARENS ()
#define QUARRY_RESCAN_64(...) QUARRY_RESCAN_16(QUARRY_RESCAN_16(QUARRY_RESCAN_16(QUARRY_RESCAN_16(__VA_ARGS__))))
#define QUARRY_RESCAN_16(...) QUARRY_RESCAN_4(QUARRY_RESCAN_4(QUARRY_RESCAN_4(QUARRY_RESCAN_4(__VA_ARGS__))))
#define QUARRY_RESCAN_4(...) QUARRY_RESCAN(QUARRY_RESCAN(QUARRY_RESCAN(QUARRY_RESCAN(__VA_ARGS__))))
#define QUARRY_RESCAN(...) __VA_ARGS__

namespace quarry {

/// The part of `ClassBuilder` that does not depend on the class, so that it is compiled only once.
class ClassBuilderBase {
public:
    bool Register();

protected:
    ClassBuilderBase(std::string_view name, const std::type_info& type);
    ~ClassBuilderBase();

    void AddField(const char* name, Field::Role role, decltype(Field::open) open, Range range = {});
    void AddOperation(const char* name, std::initializer_list<const Type*> parameters, decltype(Operation::call) call,
                      Range range = {});

    /// The name of the operation that is being called, for the routine that it may return.
    static std::string_view CalledName();

    ClassInfo info_;
};

template <class Self>
class ClassBuilder : public ClassBuilderBase {
public:
    explicit ClassBuilder(std::string_view name) : ClassBuilderBase(name, typeid(Self)) {
        if constexpr (std::is_base_of_v<Component, Self> && !std::is_same_v<Component, Self>) {
            Base<Component>();
            if constexpr (std::is_default_constructible_v<Self>) {
                info_.make = [] { return std::unique_ptr<Component>(new Self()); };
            }
        }
    }

    template <class Parent>
    void Base() {
        info_.baseType = &typeid(Parent);
        info_.toBase = [](void* self) -> void* { return static_cast<Parent*>(static_cast<Self*>(self)); };
    }

    template <auto Pointer>
    void Member(const char* name, Field::Role role, Range range = {}) {
        if constexpr (std::is_member_object_pointer_v<decltype(Pointer)>) {
            AddField(
                name, role,
                [](void* self, Access, PlaceVisitor visit) {
                    auto& field = static_cast<Self*>(self)->*Pointer;
                    visit({TypeOf<std::remove_reference_t<decltype(field)>>(), &field});
                },
                range);
        } else {
            Accessor<Pointer>(name, role, range);
        }
    }

    template <auto Getter, auto Setter = nullptr>
    void Accessor(const char* name, Field::Role role, Range range = {}) {
        constexpr bool kWritable = !std::is_null_pointer_v<decltype(Setter)>;
        AddField(
            name, kWritable ? role : Field::Role::ReadOnly,
            [](void* owner, Access access, PlaceVisitor visit) {
                Self& self = *static_cast<Self*>(owner);
                auto value = Apply(Getter, self);
                visit({TypeOf<decltype(value)>(), &value});
                if constexpr (kWritable) {
                    if (access == Access::Write) Apply(Setter, self, value);
                }
            },
            range);
    }

    template <auto Pointer, class Result, class Owner, class... Args>
    void Function(const char* name, Result (Owner::*)(Args...), Range range = {}) {
        Overload<std::decay_t<Args>...>(name, Forward<Pointer>(), range);
    }
    template <auto Pointer, class Result, class Owner, class... Args>
    void Function(const char* name, Result (Owner::*)(Args...) const, Range range = {}) {
        Overload<std::decay_t<Args>...>(name, Forward<Pointer>(), range);
    }
    template <auto Pointer, class Result, class... Args>
    void Function(const char* name, Result (*)(Args...), Range range = {}) {
        Overload<std::decay_t<Args>...>(name, Forward<Pointer>(), range);
    }

    template <class... Args, class Call>
    void Overload(const char* name, Call, Range range = {}) {
        AddOperation(
            name, {&TypeOf<Stored<Args>>()...},
            [](void* owner, std::span<const Value> arguments) {
                return [&]<std::size_t... I>(std::index_sequence<I...>) {
                    return Invoke<Call>(*static_cast<Self*>(owner), Unpack<Stored<Args>>(arguments[I])...);
                }
                (std::index_sequence_for<Args...>());
            },
            range);
    }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

    template <auto Pointer>
    struct Forward {
        decltype(auto) operator()(Self& self, auto&... args) const { return Apply(Pointer, self, args...); }
    };

    /// Calls a member function, a function that takes the object first, or a static one that does not.
    template <class F, class... Args>
    static decltype(auto) Apply(F function, Self& self, Args&... args) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return (self.*function)(args...);
        } else if constexpr (std::is_invocable_v<F, Self&, Args&...>) {
            return function(self, args...);
        } else {
            return function(args...);
        }
    }

    template <class T>
    static T Unpack(const Value& argument) {
        T value{};
        TypeOf<T>().Write(&value, argument);
        return value;
    }

    template <class Call, class... Args>
    static Value Invoke(Self& self, Args... args) {
        using Result = std::decay_t<decltype(Call()(self, args...))>;
        if constexpr (std::is_same_v<Result, Routine>) {
            self.Start(CalledName(), Call()(self, args...));
        } else if constexpr (std::is_convertible_v<Result, Value>) {
            return Call()(self, args...);
        } else {
            Call()(self, args...);
        }
        return {};
    }
};

}  // namespace quarry
