/*
 * Maps enum types to their lists of named values, in a table built on first use so that
 * registration can happen during static initialisation.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace quarry {

namespace {

std::unordered_map<std::type_index, EnumInfo>& Enums() {
    static std::unordered_map<std::type_index, EnumInfo> enums;
    return enums;
}

}  // namespace

std::string_view EnumInfo::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    // Of two names for one value, the first listed is given.
    return member == members.end() ? std::string_view() : member->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? std::nullopt : std::optional(member->value);
}

const EnumInfo& EnumOf(const std::type_info& type) {
    // Stands in for a type that was not registered.
    static const EnumInfo unknown;
    const auto found = Enums().find(type);
    return found == Enums().end() ? unknown : found->second;
}

bool RegisterEnum(const std::type_info& type, EnumInfo info) {
    // A second registration of a type changes nothing and returns false.
    return Enums().emplace(type, std::move(info)).second;
}

}  // namespace quarry
