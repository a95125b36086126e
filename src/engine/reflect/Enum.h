#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace quarry {

/// The member names of an enumeration that has a `REFLECT_ENUM`.
struct EnumInfo {
    struct Member {
        std::string_view name;
        int value;
    };
    std::vector<Member> members;

    /// Empty for a value that no member has.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
};

/// Without members for an enumeration that has no `REFLECT_ENUM`.
const EnumInfo& EnumOf(const std::type_info& type);
bool RegisterEnum(const std::type_info& type, EnumInfo info);

template <class E>
std::string_view NameOf(E value) {
    return EnumOf(typeid(E)).NameOf(static_cast<int>(value));
}

}  // namespace quarry
