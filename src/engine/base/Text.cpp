/*
 * Converts between text and numbers and cuts text into pieces. Both parsers share `ParseNumber`,
 * which accepts a text only as a whole. `Trim` and `Unquote` return views into their argument,
 * which must outlive them, while the splitters return copies.
 */
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace quarry {

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // `from_chars` takes no plus sign, so "+5" loses it; "+-5" keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // A leftover as in "12px" is refused, and so are "inf" and "nan", which `from_chars` accepts
    // for reals.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string RealText(double value) {
    // Negative zero equals 0 too, and would otherwise be written "-0".
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::optional<double> ParseReal(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" three.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (char c : text) {
        // Flipped before the blank is tested, so `say "a b"` gives `say` and `"a b"`.
        if (c == '"') quoted = !quoted;
        if (quoted || (c != ' ' && c != '\t')) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::string_view Unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace quarry
