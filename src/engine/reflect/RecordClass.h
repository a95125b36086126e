#pragma once

#include "engine/reflect/Type.h"

namespace quarry {

/// The class of a record's type; null for any other type.
const ClassInfo* RecordClassOf(const Type& type);

}  // namespace quarry
