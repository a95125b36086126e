/*
 * Holds the registry of reflected classes and works on an object's fields through it. A
 * `ClassBuilderBase` gathers fields and operations, and `Register` moves them into the registry,
 * where they are found by C++ type or by name. Opening, loading and range queries go through
 * `FindField`, which searches a class before its bases and shifts the owner's address to suit the
 * class that declares the field.
 */
#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/base/TypeName.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

namespace {

struct Registry {
    // Owns the classes; `byName` points into it. Entries of an `unordered_map` keep their address
    // when it grows, so those pointers and the cached bases stay valid.
    std::unordered_map<std::type_index, ClassInfo> byType;
    std::unordered_map<std::string_view, const ClassInfo*> byName;
};

Registry& Classes() {
    // Built on first use, so classes can register during static initialisation in any order.
    static Registry registry;
    return registry;
}

/// A field of a class or of one of its bases, and the owner as that class.
struct FoundField {
    const Field* field = nullptr;
    void* owner = nullptr;
};

FoundField FindField(const ClassInfo& type, void* owner, std::string_view name) {
    const auto field = std::ranges::find(type.fields, name, &Field::name);
    if (field != type.fields.end()) return {&*field, owner};
    return type.Base() ? FindField(*type.Base(), type.toBase(owner), name) : FoundField();
}

}  // namespace

const ClassInfo* FindClass(std::string_view name) {
    const auto found = Classes().byName.find(name);
    return found == Classes().byName.end() ? nullptr : found->second;
}

const ClassInfo& ClassOf(const std::type_info& type) {
    const auto found = Classes().byType.find(type);
    if (found == Classes().byType.end()) throw ByNameError(TypeName(type) + " needs a REFLECT");
    return found->second;
}

void RegisterClass(ClassInfo info) {
    const std::type_index type = *info.type;
    const ClassInfo& registered = Classes().byType.emplace(type, std::move(info)).first->second;
    // A type registered twice also ends here: the first `emplace` keeps the old entry, whose name
    // is already taken.
    if (!Classes().byName.emplace(registered.name, &registered).second) {
        throw std::logic_error(fmt::format("two classes are reflected as {}", registered.name));
    }
}

const ClassInfo* ClassInfo::Base() const {
    // Looked up on first need rather than in `RegisterClass`, as the base may be registered after
    // this class. Throws when the base has no REFLECT.
    if (!base && baseType) base = &ClassOf(*baseType);
    return base;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    return this == &other || (Base() && Base()->IsA(other));
}

bool ClassInfo::OpenField(void* owner, std::string_view fieldName, Access access, PlaceVisitor visit) const {
    const FoundField found = FindField(*this, owner, fieldName);
    if (!found.field) return false;

    // The check sits inside the visit because the place's type is known only there.
    found.field->open(found.owner, access, [&](Place place) {
        // What a read-only reference leads to may still be written.
        if (access == Access::Write && found.field->role == Field::Role::ReadOnly &&
            place.type.Kind() != Value::Kind::Reference) {
            throw ByNameError(fmt::format("{}.{} can only be read", name, fieldName));
        }
        visit(place);
    });
    return true;
}

void ClassInfo::Load(void* owner, const Node& node, const Linker& linker) const {
    for (const Node::Entry& entry : node.Entries()) {
        const FoundField found = FindField(*this, owner, entry.key.Text());
        if (!found.field || found.field->role != Field::Role::Configured) {
            entry.key.Fail(fmt::format("{} has no configured field \"{}\"", name, entry.key.Text()));
        }
        // Checked before the field is opened, so a bad value is not written; the entries before it
        // already are.
        found.field->range.Check(entry.value);
        found.field->open(found.owner, Access::Write,
                          [&](Place place) { place.type.Load(place.address, entry.value, linker); });
    }
}

void ClassInfo::CopyConfigured(void* to, const void* from, Remap remap) const {
    void* source = const_cast<void*>(from);  // only ever opened for reading
    // `fields` lists only what this class itself declares, so the bases copy their own.
    if (Base()) Base()->CopyConfigured(toBase(to), toBase(source), remap);

    for (const Field& field : fields) {
        if (field.role != Field::Role::Configured) continue;
        field.open(source, Access::Read, [&](Place original) {
            field.open(to, Access::Write, [&](Place copy) { copy.type.Copy(copy.address, original.address, remap); });
        });
    }
}

Range ClassInfo::RangeOf(std::string_view fieldName) const {
    // Only the range is wanted, so there is no owner.
    const FoundField found = FindField(*this, nullptr, fieldName);
    return found.field ? found.field->range : Range();
}

ClassBuilderBase::ClassBuilderBase(std::string_view name, const std::type_info& type) : info_{name, &type} {}

ClassBuilderBase::~ClassBuilderBase() = default;

void ClassBuilderBase::AddField(const char* name, Field::Role role, decltype(Field::open) open, Range range) {
    info_.fields.push_back({name, role, range, open});
}

void ClassBuilderBase::AddOperation(const char* name, std::initializer_list<const Type*> parameters,
                                    decltype(Operation::call) call, Range range) {
    info_.operations.push_back({name, parameters, call, range});
}

bool ClassBuilderBase::Register() {
    // `info_` is left moved from, so a builder can register only once.
    RegisterClass(std::move(info_));
    return true;
}

}  // namespace quarry
