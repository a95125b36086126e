/*
 * Turns the names in a script into live objects, components and fields. FindTarget relies on
 * FindMember, which splits a path and looks up its owner by class alone or by class and object.
 * Searches by object name go through FindComponent, which settles which of several matches is
 * meant. A malformed path or an unknown class throws a Failure, and something that is not there
 * throws an Absent.
 */
#include "playtest/Lookup.h"

#include <utility>

#include "engine/base/Text.h"
#include "engine/reflect/ByName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace quarry::playtest {
namespace {

/// "Parent/Child" names a child by the end of its path.
bool HasName(const Object& object, std::string_view name) {
    // The whole name is tried first, so an object whose own name has a slash is still found.
    // Otherwise "Menu/Panel/Play" needs an object "Play" whose parent matches "Menu/Panel" in the
    // same way, whatever lies above "Menu".
    if (object.Name() == name) return true;
    const std::size_t slash = name.rfind('/');
    const auto parent = object.transform().Parent();
    return slash != name.npos && parent && object.Name() == name.substr(slash + 1) &&
           HasName(parent->object(), name.substr(0, slash));
}

Component* FindComponent(FunctionRef<bool(const Component&)> fits) {
    const auto rank = [](const Component& component) {
        // False sorts before true, so active objects come first and then lower serials: an active
        // 9 beats an inactive 4.
        return std::pair(!component.object().Active(), component.Serial());
    };
    Component* best = nullptr;
    for (const Handle<Object>& root : Scenes::Roots()) {
        for (const Handle<Component>& component : root->GetAllInChildren<Component>(Include::Inactive)) {
            if (fits(*component) && (!best || rank(*component) < rank(*best))) best = component.Find();
        }
    }
    return best;
}

Component& FindByClass(const ClassInfo& type) {
    Component* found = nullptr;
    SearchClass(type, [&](Component& active) { return (found = &active) != nullptr; });
    // The walk through all scenes, with inactive objects, runs only if SearchClass came up with
    // nothing.
    if (!found) found = FindComponent([&](const Component& component) { return component.Class().IsA(type); });
    if (!found) throw Absent("there is no {}", type.name);
    return *found;
}

Entity& FindOnObject(std::string_view className, std::string_view objectName) {
    // Handled before the class lookup, because here the object itself is the owner and not a
    // component on it.
    if (className == "Object") return FindObject(objectName);
    const ClassInfo& type = ClassNamed(className);
    Component* found = FindComponent([&](const Component& component) {
        return component.Class().IsA(type) && HasName(component.object(), objectName);
    });
    if (!found) throw Absent("there is no {} on an object named \"{}\"", className, objectName);
    return *found;
}

std::size_t FirstDotOutsideQuotes(std::string_view path) {
    const std::size_t first = path.find_first_of(".\"");
    // In Door@"No. 5".open the quote comes first, so the search for a dot resumes at the closing
    // quote and skips the one in "No.". A quote that is never closed gives npos, which FindMember
    // rejects.
    return first != path.npos && path[first] == '"' ? path.find('.', path.find('"', first + 1)) : first;
}

}  // namespace

const ClassInfo& ClassNamed(std::string_view name) {
    const ClassInfo* type = FindClass(name);
    if (!type) throw Failure("unknown class '{}'", name);
    return *type;
}

Member FindMember(std::string_view path) {
    const std::size_t dot = FirstDotOutsideQuotes(path);
    if (dot == path.npos) throw Failure("'{}' is not of the form Class.name or Class@\"Object\".name", path);
    const std::string_view owner = path.substr(0, dot);
    // Only that first dot splits the path, so later ones stay in the name for FieldPath.
    const std::string name(path.substr(dot + 1));

    const std::size_t at = owner.find('@');
    if (at == owner.npos) return {FindByClass(ClassNamed(owner)), name};
    return {FindOnObject(owner.substr(0, at), Unquote(owner.substr(at + 1))), name};
}

Object& FindObject(std::string_view name) {
    // The object is reached through one of its components, so the same preference for active
    // objects applies.
    Component* found = FindComponent([&](const Component& component) { return HasName(component.object(), name); });
    if (!found) throw Absent("there is no object named \"{}\"", name);
    return found->object();
}

Object& FindTarget(std::string_view target) {
    // A quoted target names the object directly. Any other is a field whose reference is followed,
    // to the object itself or to the one that holds the component.
    if (target.starts_with('"')) return FindObject(Unquote(target));

    const Member field = FindMember(target);
    const Handle<Entity> referent = FieldPath(field.name).Read(field.owner).Reference();
    if (const auto component = referent.As<Component>()) return component->object();
    if (const auto object = referent.As<Object>()) return *object;
    throw Absent("{} refers to no object", target);
}

}  // namespace quarry::playtest
