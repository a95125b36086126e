/*
 * Keeps the registry that ties a record class to a component class, and carries template and
 * material references between the two. Tables come in through Register, which the PROXY macro
 * calls during static initialisation, and Find and Of then look them up by name or by the record's
 * runtime type.
 */
#include "records/ProxyTable.h"

#include <deque>

#include "engine/reflect/ByName.h"
#include "engine/render/Material.h"
#include "records/EnemyExporterExtensionMethods.h"

namespace quarry {

using namespace EnemyExporterExtensionMethods;

namespace {

std::deque<ProxyTable>& Tables() {
    // Registrations run in static initialisers, whose order across .cpp files is not fixed, so the
    // list is built on first use. A deque keeps its elements in place on push_back, so pointers
    // from Find and Of stay valid.
    static std::deque<ProxyTable> tables;
    return tables;
}

}  // namespace

// A component may hold a template by its object or by its transform.
void MirroredField::Read(Component& from, std::string_view path, AssetReference& prefab) {
    const Handle<Entity> target = FieldPath(path).Read(from).Reference();
    const Handle<Component> part = target.As<Component>();
    prefab.SetFromObject(part ? Handle<Object>(part->object()) : target.As<Object>());
}

void MirroredField::Write(Component& to, std::string_view path, const AssetReference& prefab) {
    const Handle<Object> target = prefab.As<Object>();
    FieldPath(path).Open(to, Access::Write, [&](Place place) {
        // A null target has no transform to ask for, so it goes as an empty object handle whatever
        // the field's type.
        const bool byTransform = target && &place.type == &TypeOf<Handle<Transform>>();
        place.type.Write(place.address, byTransform ? Value(Handle<Transform>(target->transform())) : Value(target));
    });
}

AssetReference MirroredField::SkinOf(const Component& component) {
    return AssetReference(FindPrimaryMaterial(component.object()));
}

void MirroredField::SetSkin(const Component& component, const AssetReference& material) {
    SetPrimaryMaterial(component.object(), material.As<Material>());
}

const ProxyTable* ProxyTable::Find(std::string_view name) {
    const auto found = std::ranges::find(Tables(), name, &ProxyTable::name);
    return found == Tables().end() ? nullptr : &*found;
}

const ProxyTable& ProxyTable::Of(const ComponentProxy& record) {
    for (const ProxyTable& table : Tables()) {
        // The match is exact: a record class derived from a registered one needs a PROXY of its
        // own.
        if (table.record == typeid(record)) return table;
    }
    throw SubclassResponsibilityException();
}

bool ProxyTable::Register() const {
    Tables().push_back(*this);
    return true;
}

void ProxyTable::Require(const Component& component) const {
    if (!component.Class().IsA(*FindClass(componentClass))) {
        throw ByNameError(fmt::format("a {}Proxy does not suit a {}", name, component.Class().name));
    }
}

}  // namespace quarry
