#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/TypeOf.h"

namespace quarry {

/// JSON for plain data: numbers, flags, texts, vectors and colours, and lists and `REFLECT`ed records of them.
/// A record is an object of its configured fields.
namespace RecordJson {

std::string Write(Place place, bool prettyPrint);
/// Throws a `ContentError` for a text that does not suit the type. With a `member`, only that one is read.
void Read(Place place, std::string_view json, std::string_view member);

template <class T>
std::string ToJson(const T& value, bool prettyPrint = false) {
    return Write({TypeOf<T>(), const_cast<T*>(&value)}, prettyPrint);
}

template <class T>
T FromJson(std::string_view json, std::string_view member = {}) {
    T value{};
    Read({TypeOf<T>(), &value}, json, member);
    return value;
}

}  // namespace RecordJson

}  // namespace quarry
