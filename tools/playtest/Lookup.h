#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "playtest/Arguments.h"

namespace quarry::playtest {

/// What a line refers to is not in the game now, but may be later.
class Absent : public Failure {
public:
    using Failure::Failure;
};

/// A path such as `Stats@"Guard 2".health`, cut after the part that picks a component.
struct Member {
    Entity& owner;
    std::string name;
};

/// Throws a `Failure` for a name that no class has.
const ClassInfo& ClassNamed(std::string_view name);

/// Both prefer what is active, then what is oldest, and throw `Absent` when there is nothing.
Member FindMember(std::string_view path);
Object& FindObject(std::string_view name);

/// A quoted name, or the path of a field that refers to an object or to one of its components.
Object& FindTarget(std::string_view target);

}  // namespace quarry::playtest
