/*
 * Reaches the values and operations of a live object through text. `FieldPath` splits a path into
 * steps, and `Descend` follows them type by type until the visitor gets the last place.
 * `ParseArguments` turns command words into values that suit an operation of the given name, while
 * `TryCall` makes its own search by name and accepted arguments. Both go from the object's own
 * class up through its bases, so the most derived match wins.
 */
#include "engine/reflect/ByName.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

namespace {

using Words = std::span<const std::string>;

// Set by `TryCall` just before an operation runs, and read through `CalledName`. A `TryCall` made
// from within an operation overwrites it, so it has to be read before that.
std::string_view calledName;

/// Follows `steps` from a place; returns the step that leads nowhere, or null.
const std::string* Descend(Place place, Words steps, Access access, PlaceVisitor visit) {
    if (steps.empty()) {
        visit(place);
        return nullptr;
    }
    // Stays at this step unless `Member` finds it, and then takes the answer from deeper down. For
    // the steps "a" and "b" with only "a" present, the result is "b". The pointer leads into the
    // caller's `steps`.
    const std::string* lost = &steps.front();
    place.type.Member(place.address, steps.front(), access,
                      [&](Place member) { lost = Descend(member, steps.subspan(1), access, visit); });
    return lost;
}

/// The object of that name, or its first component, that a parameter accepts.
Value ReferenceTo(std::string_view name, const Type& parameter) {
    const Handle<Object> object = FindByName(name);
    if (!object) return {};
    for (Component* component : object->Components()) {
        if (parameter.Accepts(Handle<Component>(component))) return Handle<Component>(component);
    }
    // Not checked against the parameter here; `ParseArguments` does that through
    // `Operation::Accepts`.
    return object;
}

/// Takes from the front of `words` what a parameter needs.
Value TakeArgument(const Type& parameter, Words& words) {
    const std::size_t wanted = parameter.Kind() == Value::Kind::Vector ? 3 : 1;
    // Too few words take none, so a vector with two words left leaves both in `words`.
    if (words.size() < wanted) return {};
    const Words taken = words.first(wanted);
    words = words.subspan(wanted);

    const std::string& word = taken.front();
    switch (parameter.Kind()) {
        case Value::Kind::Flag: return word == "true" || word == "false" ? Value(word == "true") : Value();
        // A word that is no number goes on as text, and `Accepts` decides whether it will do.
        case Value::Kind::Number: return ParseReal(word) ? Value(*ParseReal(word)) : Value(Unquote(word));
        case Value::Kind::Vector: {
            const auto x = ParseReal(taken[0]), y = ParseReal(taken[1]), z = ParseReal(taken[2]);
            return x && y && z ? Value(Vec3(*x, *y, *z)) : Value();
        }
        case Value::Kind::Color: return Node::Scalar(std::string(Unquote(word))).AsColor();
        case Value::Kind::Reference: return ReferenceTo(Unquote(word), parameter);
        default: return Unquote(word);
    }
}

}  // namespace

FieldPath::FieldPath(std::string_view text) : text_(text) {
    // "Scores[4]" becomes "Scores.4", then the steps "Scores" and "4". `text_` keeps the original
    // for messages.
    std::string dotted(text);
    std::ranges::replace(dotted, '[', '.');
    std::erase(dotted, ']');
    steps_ = Split(dotted, '.');
}

void FieldPath::Open(Entity& from, Access access, PlaceVisitor visit) const {
    Handle<Entity> start = from;
    if (const std::string* lost = Descend({TypeOf<Handle<Entity>>(), &start}, steps_, access, visit)) {
        throw ByNameError(fmt::format("{}.{}: there is no \"{}\"", from.Class().name, text_, *lost));
    }
}

Value FieldPath::Read(Entity& from) const {
    Value value;
    Open(from, Access::Read, [&](Place place) { value = place.type.Read(place.address); });
    if (value.Holds() == Value::Kind::None) {
        throw ByNameError(fmt::format("{}.{} is not a single value", from.Class().name, text_));
    }
    return value;
}

void FieldPath::Write(Entity& to, const Value& value) const {
    Open(to, Access::Write, [&](Place place) {
        if (!place.type.Accepts(value)) {
            throw ByNameError(fmt::format("{}.{} cannot be {}", to.Class().name, text_, value.ToText()));
        }
        place.type.Write(place.address, value);
    });
}

bool Operation::Accepts(std::span<const Value> arguments) const {
    return std::ranges::equal(parameters, arguments, [](const Type* type, const Value& v) { return type->Accepts(v); });
}

std::string_view ClassBuilderBase::CalledName() {
    return calledName;
}

std::optional<Value> TryCall(Entity& target, std::string_view name, std::span<const Value> arguments) {
    // `dynamic_cast` to `void*` gives the address of the whole object, which is what its own class
    // expects. Each step up goes through `toBase`, since a base may lie at another address, so
    // `call` gets the owner as the class that declares the operation.
    void* owner = dynamic_cast<void*>(&target);
    for (const ClassInfo* type = &target.Class(); type; type = type->Base()) {
        for (const Operation& operation : type->operations) {
            if (operation.name != name || !operation.Accepts(arguments)) continue;
            calledName = operation.name;
            return operation.call(owner, arguments);
        }
        if (type->Base()) owner = type->toBase(owner);
    }
    return std::nullopt;
}

std::vector<Value> ParseArguments(const ClassInfo& type, std::string_view name, Words words) {
    // Checked first, so that an unknown name and unsuitable arguments give different messages.
    if (!HasOperation(type, name)) throw ByNameError(fmt::format("{} has no operation \"{}\"", type.name, name));

    for (const ClassInfo* declarer = &type; declarer; declarer = declarer->Base()) {
        for (const Operation& operation : declarer->operations) {
            if (operation.name != name) continue;
            Words left = words;
            std::vector<Value> arguments;
            for (const Type* parameter : operation.parameters) arguments.push_back(TakeArgument(*parameter, left));
            // An overload must use up every word; otherwise the next one starts again from all of
            // them.
            if (!left.empty() || !operation.Accepts(arguments)) continue;
            for (const Value& argument : arguments) {
                // A number out of range ends the search with an error instead of trying the next
                // overload.
                if (argument.Holds() == Value::Kind::Number && !operation.range.Holds(argument.Number())) {
                    throw ByNameError(fmt::format("{}.{} takes {}, not {}", type.name, name, operation.range.Describe(),
                                                  argument.Number()));
                }
            }
            return arguments;
        }
    }
    throw ByNameError(fmt::format("{}.{} takes other arguments", type.name, name));
}

bool HasOperation(const ClassInfo& type, std::string_view name) {
    return std::ranges::count(type.operations, name, &Operation::name) > 0 ||
           (type.Base() && HasOperation(*type.Base(), name));
}

}  // namespace quarry
