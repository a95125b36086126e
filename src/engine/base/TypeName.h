#pragma once

#include <string>
#include <typeinfo>

namespace quarry {

/// A type as the source spells it, without our namespace; for messages.
std::string TypeName(const std::type_info& type);

}  // namespace quarry
