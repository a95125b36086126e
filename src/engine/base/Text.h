#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarry {

/// A real with at most 7 significant digits and no trailing zeros.
std::string RealText(double value);

/// The number that the whole text spells; none when it spells no finite number.
std::optional<double> ParseReal(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The blank-separated words of a command. Double quotes hold blanks together and stay in the word.
std::vector<std::string> SplitWords(std::string_view text);

/// The text without the double quotes around it, if it has them.
std::string_view Unquote(std::string_view text);

}  // namespace quarry
