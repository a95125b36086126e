#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/content/Range.h"
#include "engine/reflect/Value.h"

namespace quarry {

class Component;
class Node;
class Object;
class Type;

/// Memory of a known type.
struct Place {
    const Type& type;
    void* address;
};

enum class Access { Read, Write };
using PlaceVisitor = FunctionRef<void(Place)>;

/// Resolves the references of the object, or the asset, whose fields are being loaded.
class Linker {
public:
    virtual ~Linker() = default;

    /// The object that `reference` names, or the first component on it, for which `fits` holds.
    virtual Entity& Resolve(const Node& reference, FunctionRef<bool(Entity&)> fits, std::string_view wanted) const = 0;
    /// The nearest object or component of the class or of one derived from it, or null.
    virtual Entity* Nearest(const ClassInfo& type) const = 0;
};

/// Gives the copy of something inside a copied tree; anything else is its own copy.
using Remap = FunctionRef<Entity*(Entity*)>;

/// How values of one C++ type are loaded, copied, read and written without knowing that type.
class Type {
public:
    virtual ~Type() = default;

    /// Throws a `ContentError`.
    virtual void Load(void* address, const Node& node, const Linker& linker) const = 0;
    virtual void Copy(void* to, const void* from, Remap remap) const = 0;

    /// The kind of `Value` that it reads as; `None` for lists and records.
    virtual Value::Kind Kind() const { return Value::Kind::None; }
    virtual Value Read(const void*) const { return {}; }
    virtual bool Accepts(const Value& value) const { return Kind() != Value::Kind::None && value.Holds() == Kind(); }
    /// Only with a value that it accepts.
    virtual void Write(void*, const Value&) const {}

    /// Visits a field of a record or of a referenced component, an axis, a list's element ("3") or its "count".
    /// Returns false when there is no such member.
    virtual bool Member(void*, std::string_view, Access, PlaceVisitor) const { return false; }
};

struct Field {
    enum class Role {
        Configured,  ///< set by content and carried into copies
        State,       ///< read and written by name only
        ReadOnly,
    };

    std::string_view name;
    Role role;
    /// What content may give a configured number, or each number of a list.
    Range range;
    /// A field behind accessors is visited as a temporary, which a write then stores.
    void (*open)(void* owner, Access, PlaceVisitor);
};

struct Operation {
    std::string_view name;
    std::vector<const Type*> parameters;
    Value (*call)(void* owner, std::span<const Value> arguments);
    /// What a call that content writes may give each of its numbers.
    Range range;

    bool Accepts(std::span<const Value> arguments) const;
};

/// The by-name table of one class of component, record or asset.
struct ClassInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    /// Null for records and for abstract classes.
    std::unique_ptr<Component> (*make)() = nullptr;
    const std::type_info* baseType = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;

    const ClassInfo* Base() const;
    bool IsA(const ClassInfo& other) const;

    /// These four include what the bases declare.
    bool OpenField(void* owner, std::string_view field, Access access, PlaceVisitor visit) const;
    /// `node` is a map of configured fields.
    void Load(void* owner, const Node& node, const Linker& linker) const;
    void CopyConfigured(void* to, const void* from, Remap remap) const;
    /// What content may give a field; anything for a name that it lacks.
    Range RangeOf(std::string_view field) const;

    /// Found on first use, since classes register in no particular order.
    mutable const ClassInfo* base = nullptr;
};

/// Null when no class of that name is linked into this program.
const ClassInfo* FindClass(std::string_view name);
const ClassInfo& ClassOf(const std::type_info& type);
void RegisterClass(ClassInfo info);

}  // namespace quarry
