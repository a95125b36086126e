#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/TypeOf.h"
#include "records/AssetReference.h"
#include "records/RecordExceptions.h"

namespace quarry {

/// The settings of one component as plain values. The record of the class `Spin` is `SpinProxy`, and so on.
class ComponentProxy {
public:
    virtual ~ComponentProxy() = default;

    /// An empty record for a component's type name; none when there is no such class.
    static std::shared_ptr<ComponentProxy> Make(std::string_view componentName);
    /// Its class name less "Proxy".
    std::string ComponentName() const;

    /// Both return the component, and throw a `ByNameError` when it is of another kind.
    virtual Component& CopyComponentValuesIntoProxy(Component& component);
    virtual Component& PasteProxyValuesIntoComponent(Component& component) const;

    /// Records of different classes are never equal.
    virtual bool Equals(const ComponentProxy& other) const { return this == &other; }
    virtual std::size_t GetHashCode() const { return std::hash<const void*>()(this); }
    virtual std::string ToString() const;
    virtual AssetReferences GetAllAssetReferences() const { return {}; }

    /// A field by its name or its path. All three throw a `ByNameError` unless the component has one of that very type.
    static void GetField(Component& target, std::string_view field, const Type& type, Access access,
                         FunctionRef<void(void*)> visit);
    template <class T>
    static T GetFieldValue(Component& input, std::string_view field) {
        T value{};
        GetField(input, field, TypeOf<T>(), Access::Read, [&](void* address) { value = *static_cast<T*>(address); });
        return value;
    }
    template <class T>
    static void SetFieldValue(Component& output, std::string_view field, const T& value) {
        GetField(output, field, TypeOf<T>(), Access::Write, [&](void* address) { *static_cast<T*>(address) = value; });
    }
};

/// A record whose copy, paste and comparison follow from the fields that its `PROXY` lists (see ProxyTable.h).
class MirroringProxy : public ComponentProxy {
public:
    Component& CopyComponentValuesIntoProxy(Component& component) override;
    Component& PasteProxyValuesIntoComponent(Component& component) const override;
    bool Equals(const ComponentProxy& other) const override;
};

}  // namespace quarry
