/*
 * Finds a record class by its component's name and moves values between the two, field by field.
 * In MirroringProxy, copy, paste and comparison walk the same ProxyTable list, so a field left out
 * of it takes part in none of them.
 */
#include "records/ComponentProxy.h"

#include "engine/base/TypeName.h"
#include "engine/reflect/ByName.h"
#include "records/ProxyTable.h"

namespace quarry {

std::shared_ptr<ComponentProxy> ComponentProxy::Make(std::string_view componentName) {
    const ProxyTable* table = ProxyTable::Find(componentName);
    return table ? table->make() : nullptr;
}

std::string ComponentProxy::ComponentName() const {
    const std::string className = TypeName(typeid(*this));
    // In `SpinProxy` the last "Proxy" starts at 4, which leaves `Spin`. Without that ending
    // `rfind` gives `npos`, and the whole name is kept.
    return className.substr(0, className.rfind("Proxy"));
}

Component& ComponentProxy::CopyComponentValuesIntoProxy(Component&) {
    throw SubclassResponsibilityException();
}

Component& ComponentProxy::PasteProxyValuesIntoComponent(Component&) const {
    throw SubclassResponsibilityException();
}

std::string ComponentProxy::ToString() const {
    return TypeName(typeid(*this));
}

void ComponentProxy::GetField(Component& target, std::string_view field, const Type& type, Access access,
                              FunctionRef<void(void*)> visit) {
    FieldPath(field).Open(target, access, [&](Place place) {
        // Types are told apart by address and nothing is converted. The `static_cast` in
        // GetFieldValue and SetFieldValue relies on this check.
        if (&place.type != &type)
            throw ByNameError(fmt::format("{}.{} is of another type", target.Class().name, field));
        visit(place.address);
    });
}

Component& MirroringProxy::CopyComponentValuesIntoProxy(Component& component) {
    const ProxyTable& table = ProxyTable::Of(*this);
    // Comes before the loop, so that a component of another kind throws while the record is still
    // unchanged.
    table.Require(component);
    for (const MirroredField& field : table.fields) field.copy(*this, component);
    return component;
}

Component& MirroringProxy::PasteProxyValuesIntoComponent(Component& component) const {
    const ProxyTable& table = ProxyTable::Of(*this);
    table.Require(component);
    for (const MirroredField& field : table.fields) field.paste(*this, component);
    return component;
}

bool MirroringProxy::Equals(const ComponentProxy& other) const {
    const auto agrees = [&](const MirroredField& field) { return field.equal(*this, other); };
    // The class check must come first, because `equal` receives `other` as a plain ComponentProxy.
    // Two records of one class that lists no fields are equal.
    return typeid(other) == typeid(*this) && std::ranges::all_of(ProxyTable::Of(*this).fields, agrees);
}

}  // namespace quarry
