#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/online/Web.h"

/// Fetching and reading the small JSON texts of the maker's servers, none of which is trusted.
namespace quarry::ServerText {

/// The body of the reply is empty after any failure.
WebRequest Download(std::string_view address);

/// Logs a downloaded text or, when it is empty, that there was none. Returns whether there was one.
bool LogArrival(std::string_view text);

/// The date and time as a query value, which keeps caches on the way from answering.
std::string Stamp();

struct Member {
    std::string name;
    /// A text as it stands; any other value as JSON.
    std::string value;
};

/// In the order of the text; none unless it is one JSON object.
std::optional<std::vector<Member>> Members(std::string_view json);

/// The text at a JSON pointer such as "/location/country"; none when something else, or nothing, is there.
std::optional<std::string> TextAt(std::string_view json, const std::string& pointer);

/// Each reads a whole text, without regard to case or to blanks around it.
std::optional<bool> AsFlag(std::string_view text);
std::optional<float> AsReal(std::string_view text);
std::optional<int> AsWhole(std::string_view text);

std::string UpperCase(std::string_view text);

}  // namespace quarry::ServerText
