#pragma once

#include <array>
#include <concepts>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Event.h"

// The `Type` of each C++ type that a field or an argument can have. The templates here are thin shells over
// the classes in Types.cpp, because every component's .cpp file instantiates them.

namespace quarry {

template <class T>
const Type& TypeOf();

namespace types {

/// bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Quat, Color, Color32, Rect and LayerMask.
template <class T>
const Type& Plain();

template <class T>
concept IsPlain = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
    std::is_floating_point_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Quat> || std::is_same_v<T, Color> || std::is_same_v<T, Color32> ||
    std::is_same_v<T, Rect> || std::is_same_v<T, LayerMask>;

/// Enumerations, and integers of the less usual sizes.
const Type& Whole(const std::type_info& type, std::int64_t (*get)(const void*), void (*set)(void*, std::int64_t));

struct ReferenceAccess {
    const std::type_info& target;
    Entity* (*get)(const void*);
    /// Stores `entity`, or none; returns false when it is of another class.
    bool (*set)(void*, Entity* entity);
};
const Type& Reference(const ReferenceAccess& access);

struct AssetAccess {
    AssetKind kind;
    AssetPtr<Asset> (*get)(const void*);
    void (*set)(void*, AssetPtr<Asset>);
};
const Type& SharedAsset(const AssetAccess& access);

struct ListAccess {
    const Type& (*element)();
    std::size_t (*size)(const void*);
    /// Replaces the elements with fresh ones; returns false when the list cannot have that many.
    bool (*reset)(void*, std::size_t);
    void* (*at)(void*, std::size_t);
};
const Type& List(const ListAccess& access);
/// A list of none or one that content writes, and paths read, as the element itself.
const Type& Optional(const ListAccess& access);

const Type& Record(const std::type_info& type);
const Type& Calls(BoundCalls& (*calls)(void*));
const Type& Parsed(void (*parse)(void*, const Node&), void (*copy)(void*, const void*));

template <class T>
const Type& Describe(Handle<T>*) {
    return Reference({typeid(T), [](const void* p) { return dynamic_cast<Entity*>(((const Handle<T>*)p)->Find()); },
                      [](void* p, Entity* entity) {
                          T* target = dynamic_cast<T*>(entity);
                          *static_cast<Handle<T>*>(p) = {target, entity ? entity->Life() : Lifetime()};
                          return target || !entity;
                      }});
}

template <class T>
const Type& Describe(AssetPtr<T>*) {
    return SharedAsset(
        {AssetKind::Of<T>(), [](const void* p) -> AssetPtr<Asset> { return *static_cast<const AssetPtr<T>*>(p); },
         [](void* p, AssetPtr<Asset> asset) { *static_cast<AssetPtr<T>*>(p) = std::static_pointer_cast<T>(asset); }});
}

template <class T>
const Type& Describe(std::vector<T>*) {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no elements to point at");
    using V = std::vector<T>;
    return List({TypeOf<T>, [](const void* p) { return static_cast<const V*>(p)->size(); },
                 [](void* p, std::size_t size) {
                     *static_cast<V*>(p) = V(size);
                     return true;
                 },
                 [](void* p, std::size_t i) -> void* { return &(*static_cast<V*>(p))[i]; }});
}

template <class T, std::size_t N>
const Type& Describe(std::array<T, N>*) {
    return List({TypeOf<T>, [](const void*) { return N; }, [](void*, std::size_t size) { return size == N; },
                 [](void* p, std::size_t i) -> void* { return &(*static_cast<std::array<T, N>*>(p))[i]; }});
}

template <class T>
const Type& Describe(std::optional<T>*) {
    using O = std::optional<T>;
    return Optional({TypeOf<T>, [](const void* p) -> std::size_t { return static_cast<const O*>(p)->has_value(); },
                     [](void* p, std::size_t size) {
                         *static_cast<O*>(p) = size ? O(T{}) : O();
                         return true;
                     },
                     [](void* p, std::size_t) -> void* { return &**static_cast<O*>(p); }});
}

template <class T>
const Type& Describe(T*) {
    if constexpr (IsPlain<T>) {
        return Plain<T>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return Whole(
            typeid(T), [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); },
            [](void* p, std::int64_t value) { *static_cast<T*>(p) = static_cast<T>(value); });
    } else if constexpr (std::is_base_of_v<BoundCalls, T>) {
        return Calls([](void* p) -> BoundCalls& { return *static_cast<T*>(p); });
    } else if constexpr (requires(const Node& node) { T::FromNode(node); }) {
        return Parsed([](void* p, const Node& node) { *static_cast<T*>(p) = T::FromNode(node); },
                      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); });
    } else {
        static_assert(std::is_class_v<T> && !std::is_base_of_v<Entity, T>, "refer to objects by Handle");
        return Record(typeid(T));
    }
}

}  // namespace types

template <class T>
const Type& TypeOf() {
    static const Type& type = types::Describe(static_cast<T*>(nullptr));
    return type;
}

}  // namespace quarry
