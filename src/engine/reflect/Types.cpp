/*
 * Implements `Type` for what needs more than a plain conversion: enumerations, references, assets,
 * lists, optionals, records, bound calls and types that parse themselves. The templates in
 * TypeOf.h know the C++ type and pass in small functions that get, set or index it; the classes
 * here work through those functions alone. Lists and optionals hand the work on to their element's
 * `Type`, and records to their `ClassInfo`, so nested data is handled by recursion. The
 * constructors only store what they are given, because types are described while classes and
 * enumerations may still be registering; names and classes are looked up on use.
 */
#include <fmt/core.h>

#include <deque>

#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/CallText.h"
#include "engine/reflect/RecordClass.h"
#include "engine/reflect/TypeOf.h"

namespace quarry::types {

namespace {

/// Types live as long as the program.
template <class T, class... Args>
const Type& Keep(Args&&... args) {
    // A deque leaves its elements where they are when it grows at the end, so references handed
    // out earlier stay valid; a vector would move them.
    static std::deque<T> kept;
    return kept.emplace_back(std::forward<Args>(args)...);
}

class WholeType final : public Type {
public:
    using Getter = std::int64_t (*)(const void*);
    using Setter = void (*)(void*, std::int64_t);

    WholeType(const std::type_info& type, Getter get, Setter set) : type_(type), get_(get), set_(set) {}

    void Load(void* address, const Node& node, const Linker&) const override {
        const EnumInfo& names = EnumOf(type_);
        std::optional<int> value = names.ValueOf(node.Text());
        if (!value) value = ParseInt(node.Text());
        // A name is tried before a number, and a number must belong to a member if the enumeration
        // has any. With members Idle = 0 and Run = 1, both "Run" and "1" give 1, while "7" fails.
        // A type without registered members, such as a short integer, takes "7".
        if (!value || (!names.members.empty() && names.NameOf(*value).empty())) {
            node.Fail(fmt::format("\"{}\" is no {}", node.Text(), TypeName(type_)));
        }
        set_(address, *value);
    }

    void Copy(void* to, const void* from, Remap) const override { set_(to, get_(from)); }
    Value::Kind Kind() const override { return Value::Kind::Number; }
    // An enumeration reads as its number, not its name, though a write takes either.
    Value Read(const void* address) const override { return get_(address); }
    bool Accepts(const Value& value) const override {
        return Type::Accepts(value) || EnumOf(type_).ValueOf(value.Text());
    }

    void Write(void* address, const Value& value) const override {
        // A member's name wins; otherwise the number is stored, without the check against the
        // members that `Load` makes.
        set_(address, EnumOf(type_).ValueOf(value.Text()).value_or(TruncateToInt(value.Number())));
    }

private:
    const std::type_info& type_;
    Getter get_;
    Setter set_;
};

class ReferenceType final : public Type {
public:
    explicit ReferenceType(const ReferenceAccess& access) : access_(access) {}

    void Load(void* address, const Node& node, const Linker& linker) const override {
        const auto fits = [this](Entity& entity) { return Fits(&entity); };
        // `Resolve` returns only what `fits` allows, so the result of `set` needs no check. A
        // missing node clears the reference.
        access_.set(address, node ? &linker.Resolve(node, fits, TypeName(access_.target)) : nullptr);
    }

    // An empty reference reaches `remap` as null, so a `Remap` has to cope with null.
    void Copy(void* to, const void* from, Remap remap) const override { access_.set(to, remap(access_.get(from))); }
    Value::Kind Kind() const override { return Value::Kind::Reference; }
    Value Read(const void* address) const override { return Handle<Entity>(access_.get(address)); }
    // An empty reference fits any target class, so writing one clears the field.
    bool Accepts(const Value& value) const override { return Type::Accepts(value) && Fits(value.Reference().Find()); }
    void Write(void* address, const Value& value) const override { access_.set(address, value.Reference().Find()); }

    bool Member(void* address, std::string_view name, Access access, PlaceVisitor visit) const override {
        Entity* target = access_.get(address);
        if (!target) return false;
        // `OpenField` casts the untyped address straight to the class that declares the field.
        // `dynamic_cast<void*>` gives the start of the complete object, which the `Entity` part
        // need not share.
        if (target->Class().OpenField(dynamic_cast<void*>(target), name, access, visit)) return true;

        // An object's pose is its transform's.
        const auto* object = dynamic_cast<Object*>(target);
        // Counts on the transform being the first component and on the list not being empty. A
        // field of the object itself wins over one of the same name here, and a target that is a
        // component gets no such second try.
        Component* transform = object ? object->Components().front() : nullptr;
        return transform && transform->Class().OpenField(dynamic_cast<void*>(transform), name, access, visit);
    }

private:
    // Only `set` knows the target class, so it doubles as the test: it reports whether the cast
    // worked, and its result in `scratch` is dropped. Null passes.
    bool Fits(Entity* entity) const {
        alignas(Handle<Entity>) std::byte scratch[sizeof(Handle<Entity>)];
        return access_.set(scratch, entity);
    }

    ReferenceAccess access_;
};

/// An asset travels as its name.
class AssetType final : public Type {
public:
    explicit AssetType(const AssetAccess& access) : access_(access) {}

    void Load(void* address, const Node& node, const Linker&) const override {
        access_.set(address, Assets::Load(access_.kind, node));
    }

    // Both fields then share one asset; the asset itself is not duplicated.
    void Copy(void* to, const void* from, Remap) const override { access_.set(to, access_.get(from)); }
    Value::Kind Kind() const override { return Value::Kind::Text; }

    Value Read(const void* address) const override {
        const AssetPtr<Asset> asset = access_.get(address);
        return asset ? asset->name : std::string();
    }

    void Write(void* address, const Value& value) const override {
        // Empty text clears the field, which matches what `Read` gives for no asset. `Accepts`
        // checks only that the value is text, so a name is first looked up here.
        access_.set(address, value.Text().empty() ? nullptr : Assets::Load(access_.kind, value.Text()));
    }

    bool Member(void* address, std::string_view name, Access access, PlaceVisitor visit) const override {
        const AssetPtr<Asset> asset = access_.get(address);
        // The asset is shared, so a write through this path shows for each of its holders.
        return asset && ClassOf(access_.kind.type).OpenField(dynamic_cast<void*>(asset.get()), name, access, visit);
    }

private:
    AssetAccess access_;
};

class ListType : public Type {
public:
    explicit ListType(const ListAccess& access) : access_(access) {}

    void Load(void* address, const Node& node, const Linker& linker) const override {
        const std::vector<Node>& items = node.Items();
        // A `std::array` refuses any size but its own: three floats given two items fail with
        // "expected 3 items". A vector drops its old elements and starts with fresh ones.
        if (!access_.reset(address, items.size())) node.Fail(fmt::format("expected {} items", access_.size(address)));
        for (std::size_t i = 0; i < items.size(); ++i) Element().Load(access_.at(address, i), items[i], linker);
    }

    void Copy(void* to, const void* from, Remap remap) const override {
        const std::size_t size = access_.size(from);
        // Both lists have the same C++ type, so an array's size always matches. `to` and `from`
        // must be different lists, because a vector loses its elements here before they are read.
        access_.reset(to, size);
        for (std::size_t i = 0; i < size; ++i) Element().Copy(access_.at(to, i), ElementAt(from, i), remap);
    }

    bool Member(void* address, std::string_view name, Access access, PlaceVisitor visit) const override {
        int count = static_cast<int>(access_.size(address));
        if (name == "count" && access == Access::Read) {
            // `count` is a local copy that lives only during the visit. For writing, the name
            // falls through to the index test and is refused as no number.
            visit({TypeOf<int>(), &count});
            return true;
        }
        const int index = ParseInt(name).value_or(-1);
        // With three elements, "0" to "2" are found and "3" is not.
        if (index < 0 || index >= count) return false;
        visit({Element(), access_.at(address, index)});
        return true;
    }

protected:
    const Type& Element() const { return access_.element(); }
    const void* ElementAt(const void* list, std::size_t index) const {
        return access_.at(const_cast<void*>(list), index);
    }

    ListAccess access_;
};

// Treats the optional as a list of at most one element, so `Copy` is inherited, while the rest
// passes for the element itself. `Kind` and `Accepts` answer for the element even when there is
// none, which is what lets a write fill an empty optional. A write cannot empty it; loading a
// missing node does.
class OptionalType final : public ListType {
public:
    using ListType::ListType;

    void Load(void* address, const Node& node, const Linker& linker) const override {
        if (node) {
            Element().Load(Engage(address), node, linker);
        } else {
            access_.reset(address, 0);
        }
    }

    Value::Kind Kind() const override { return Element().Kind(); }
    Value Read(const void* address) const override {
        return access_.size(address) ? Element().Read(ElementAt(address, 0)) : Value();
    }
    bool Accepts(const Value& value) const override { return Element().Accepts(value); }
    void Write(void* address, const Value& value) const override { Element().Write(Engage(address), value); }

    bool Member(void* address, std::string_view name, Access access, PlaceVisitor visit) const override {
        return access_.size(address) && Element().Member(access_.at(address, 0), name, access, visit);
    }

private:
    // Creates the element only if there is none, so an existing one is loaded or written over in
    // place.
    void* Engage(void* address) const {
        if (!access_.size(address)) access_.reset(address, 1);
        return access_.at(address, 0);
    }
};

class RecordType final : public Type {
public:
    explicit RecordType(const std::type_info& type) : type_(type) {}

    void Load(void* address, const Node& node, const Linker& linker) const override {
        Class().Load(address, node, linker);
    }
    // Only configured fields are carried over; state in `to` stays as it was.
    void Copy(void* to, const void* from, Remap remap) const override { Class().CopyConfigured(to, from, remap); }
    bool Member(void* address, std::string_view name, Access access, PlaceVisitor visit) const override {
        return Class().OpenField(address, name, access, visit);
    }

    // Looked up on first use and then remembered, as the class may not be registered yet when its
    // type is described. The assignment belongs to the last branch of the conditional.
    const ClassInfo& Class() const { return *(class_ ? class_ : class_ = &ClassOf(type_)); }

private:
    const std::type_info& type_;
    mutable const ClassInfo* class_ = nullptr;
};

// Turns one call written in content into a target, an operation and its arguments. Without an
// object's name the target is the nearest one of the class. The operation is sought in the
// target's own class, so a call that names a base class can reach what a derived class adds.
BoundCall LoadCall(const Node& node, const Linker& linker) {
    const auto [type, objectName, operation, words] = CallText::FromNode(node);
    if (!type) node.Fail("expected Class.Operation");

    const auto fits = [type = type](Entity& entity) { return entity.Class().IsA(*type); };
    Entity* target =
        objectName.empty() ? linker.Nearest(*type) : &linker.Resolve(Node::Scalar(objectName, node), fits, type->name);
    // Only `Nearest` can give null, as `Resolve` returns a reference.
    if (!target) node.Fail(fmt::format("there is no {} to call", type->name));

    // Without arguments of its own it may yet suit those of the event.
    if (words.empty() && HasOperation(target->Class(), operation)) return {target, operation};
    try {
        return {target, operation, ParseArguments(target->Class(), operation, words)};
    } catch (const std::runtime_error& failure) {
        // Reports the failure through the node as a content error. `Fail` must throw, since no
        // result follows.
        node.Fail(failure.what());
    }
}

class CallsType final : public Type {
public:
    explicit CallsType(BoundCalls& (*at)(void*)) : at_(at) {}

    void Load(void* address, const Node& node, const Linker& linker) const override {
        std::vector<BoundCall>& calls = at_(address).calls;
        calls.clear();
        // A single call may stand without a list. Either branch yields a temporary vector, which
        // the loop keeps alive.
        for (const Node& call : node.IsScalar() ? std::vector{node} : node.Items())
            calls.push_back(LoadCall(call, linker));
    }

    void Copy(void* to, const void* from, Remap remap) const override {
        at_(to) = at_(const_cast<void*>(from));
        // The assignment above copied the old targets. Without this step a copied button would go
        // on calling the door of the original tree instead of its own copy.
        for (BoundCall& call : at_(to).calls) call.target = remap(call.target.Find());
    }

private:
    BoundCalls& (*at_)(void*);
};

// The class's own `FromNode` builds the whole value anew. With no kind and no members, such a
// field is out of reach for reads and writes by value.
class ParsedType final : public Type {
public:
    ParsedType(void (*parse)(void*, const Node&), void (*copy)(void*, const void*)) : parse_(parse), copy_(copy) {}

    void Load(void* address, const Node& node, const Linker&) const override { parse_(address, node); }
    void Copy(void* to, const void* from, Remap) const override { copy_(to, from); }

private:
    void (*parse_)(void*, const Node&);
    void (*copy_)(void*, const void*);
};

}  // namespace

// Like the functions below, makes a new object on each call; the static in `TypeOf` keeps that to
// once per C++ type.
const Type& Whole(const std::type_info& type, WholeType::Getter get, WholeType::Setter set) {
    return Keep<WholeType>(type, get, set);
}

const Type& Reference(const ReferenceAccess& access) {
    return Keep<ReferenceType>(access);
}

const Type& SharedAsset(const AssetAccess& access) {
    return Keep<AssetType>(access);
}

const Type& List(const ListAccess& access) {
    return Keep<ListType>(access);
}

const Type& Optional(const ListAccess& access) {
    return Keep<OptionalType>(access);
}

const Type& Record(const std::type_info& type) {
    return Keep<RecordType>(type);
}

const Type& Calls(BoundCalls& (*calls)(void*)) {
    return Keep<CallsType>(calls);
}

const Type& Parsed(void (*parse)(void*, const Node&), void (*copy)(void*, const void*)) {
    return Keep<ParsedType>(parse, copy);
}

}  // namespace quarry::types

// Null also for a list or an optional of records, whose `Type` is not a `RecordType`. Asking for
// the class triggers its lookup, so classes must be registered by then.
const quarry::ClassInfo* quarry::RecordClassOf(const Type& type) {
    const auto* record = dynamic_cast<const types::RecordType*>(&type);
    return record ? &record->Class() : nullptr;
}
