#pragma once

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "records/ComponentProxy.h"

/// Declares, once and in a .cpp file, the record class of a component and the fields that it mirrors:
///
///     PROXY(Door, SAME(speed, locked), MIRROR(creak, "sounds.volume"));     // for the class DoorProxy
#define PROXY(Kind, ...) PROXY_OF(Kind, #Kind __VA_OPT__(, ) __VA_ARGS__)

/// The same for a component that the by-name table knows under another name.
#define PROXY_OF(Kind, className, ...)                                                                \
    [[maybe_unused]] static const bool QUARRY_JOIN(declared, __COUNTER__) = [] {                      \
        using Self = Kind##Proxy;                                                                     \
        ::quarry::ProxyTable table{#Kind, className, typeid(Self), ::quarry::ProxyTable::Make<Self>}; \
        __VA_OPT__((__VA_ARGS__);)                                                                    \
        return table.Register();                                                                      \
    }()

/// Fields that have the same name and type in the record and in the component.
#define SAME(...) (QUARRY_EACH(QUARRY_SAME, __VA_ARGS__) void())
/// A field that the component keeps at another path. An `AssetReference` mirrors a reference to a template.
#define MIRROR(field, path) table.fields.push_back(::quarry::MirroredField::At<Self, &Self::field>(path))
/// An `AssetReference` that mirrors the primary material of the component's object.
#define SKIN(field) table.fields.push_back(::quarry::MirroredField::Skin<Self, &Self::field>())

#define QUARRY_SAME(field) MIRROR(field, #field),

namespace quarry {

/// How one field of a record is filled, pasted and compared.
class MirroredField {
public:
    std::function<void(ComponentProxy&, Component&)> copy;
    std::function<void(const ComponentProxy&, Component&)> paste;
    bool (*equal)(const ComponentProxy&, const ComponentProxy&);

    template <class Record, auto Member>
    static MirroredField At(std::string_view path) {
        return {
            [path](ComponentProxy& record, Component& from) { Read(from, path, static_cast<Record&>(record).*Member); },
            [path](const ComponentProxy& record, Component& to) { Write(to, path, Of<Record, Member>(record)); },
            Equal<Record, Member>};
    }

    template <class Record, auto Member>
    static MirroredField Skin() {
        return {[](ComponentProxy& record, Component& from) { static_cast<Record&>(record).*Member = SkinOf(from); },
                [](const ComponentProxy& record, Component& to) { SetSkin(to, Of<Record, Member>(record)); },
                Equal<Record, Member>};
    }

private:
    template <class Record, auto Member>
    static const auto& Of(const ComponentProxy& record) {
        return static_cast<const Record&>(record).*Member;
    }
    template <class Record, auto Member>
    static bool Equal(const ComponentProxy& a, const ComponentProxy& b) {
        return Exact(Of<Record, Member>(a), Of<Record, Member>(b));
    }

    /// Here a not-a-number equals itself.
    static bool Exact(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static bool Exact(Vec3 a, Vec3 b) { return Exact(a.x, b.x) && Exact(a.y, b.y) && Exact(a.z, b.z); }
    template <class T>
    static bool Exact(const T& a, const T& b) {
        return a == b;
    }

    template <class T>
    static void Read(Component& from, std::string_view path, T& value) {
        value = ComponentProxy::GetFieldValue<T>(from, path);
    }
    template <class T>
    static void Write(Component& to, std::string_view path, const T& value) {
        ComponentProxy::SetFieldValue(to, path, value);
    }
    static void Read(Component& from, std::string_view path, AssetReference& prefab);
    static void Write(Component& to, std::string_view path, const AssetReference& prefab);

    static AssetReference SkinOf(const Component& component);
    static void SetSkin(const Component& component, const AssetReference& material);
};

struct ProxyTable {
    /// The record's class name less "Proxy".
    std::string_view name;
    std::string_view componentClass;
    const std::type_info& record;
    std::shared_ptr<ComponentProxy> (*make)();
    std::vector<MirroredField> fields{};

    template <class Record>
    static std::shared_ptr<ComponentProxy> Make() {
        return std::make_shared<Record>();
    }

    /// Null when no record class has that name.
    static const ProxyTable* Find(std::string_view name);
    /// Throws a `SubclassResponsibilityException` for a class without a `PROXY`.
    static const ProxyTable& Of(const ComponentProxy& record);

    bool Register() const;
    /// Throws a `ByNameError` unless the component is of its kind.
    void Require(const Component& component) const;
};

}  // namespace quarry
