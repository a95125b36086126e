/*
 * Demangles a type's name through the C++ ABI, and falls back on the raw name if that fails.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quarry {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free`.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string_view name = spelled ? spelled.get() : type.name();

    constexpr std::string_view kOurs = "quarry::";
    // Only a leading namespace goes; one inside template arguments stays.
    if (name.starts_with(kOurs)) name.remove_prefix(kOurs.size());
    return std::string(name);
}

}  // namespace quarry
