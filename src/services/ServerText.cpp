/*
 * Reads small server texts into plain values, with an empty optional for what can't be used.
 * Members and TextAt share ParseObject, which turns malformed or too deeply nested JSON into null;
 * the strings they return can go on to AsFlag, AsReal or AsWhole.
 */
#include "services/ServerText.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Calendar.h"

namespace quarry::ServerText {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxBytes = 64 << 10;
/// Copying and printing a value recurse into it.
constexpr int kMaxDepth = 32;

/// Null for anything but an object.
Json ParseObject(std::string_view text) {
    bool tooDeep = false;
    // Once one value lies too deep, tooDeep stays set and the callback rejects whatever follows.
    const auto keepShallow = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kMaxDepth); };
    // With false as the last argument, a syntax error gives a discarded value instead of an
    // exception.
    Json json = Json::parse(text, keepShallow, false);
    return json.is_object() && !tooDeep ? json : Json();
}

}  // namespace

WebRequest Download(std::string_view address) {
    return Web::Get(address, {.bytes = kMaxBytes});
}

bool LogArrival(std::string_view text) {
    Log::Info("{}", text.empty() ? "NO INTERNET, NO MESSAGE, OR JUST A PROBLEM" : text);
    return !text.empty();
}

std::string Stamp() {
    const DateTime now = DateTime::Now();
    // The hour runs from 1 to 12: hour 0 gives (0 + 11) % 12 + 1 = 12, and hour 13 gives 1.
    return fmt::format("{}{}{}{}{:02}{:02}{}", now.Month(), now.Day(), now.Year(), (now.Hour() + 11) % 12 + 1,
                       now.Minute(), now.Second(), now.Hour() < 12 ? "AM" : "");
}

std::optional<std::vector<Member>> Members(std::string_view json) {
    const Json object = ParseObject(json);
    if (object.is_null()) return std::nullopt;

    std::vector<Member> members;
    for (const auto& [name, value] : object.items()) {
        members.push_back({name, value.is_string() ? value.get<std::string>() : value.dump()});
    }
    return members;
}

std::optional<std::string> TextAt(std::string_view json, const std::string& pointer) {
    try {
        // A null object, a missing step, a malformed pointer and a value that is no string all
        // throw a Json::exception here.
        return ParseObject(json).at(Json::json_pointer(pointer)).get<std::string>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<bool> AsFlag(std::string_view text) {
    const std::string word = UpperCase(Trim(text));
    return word == "TRUE" || word == "FALSE" ? std::optional(word == "TRUE") : std::nullopt;
}

std::optional<float> AsReal(std::string_view text) {
    const std::optional<double> number = ParseReal(Trim(text));
    // Checked before the cast, since converting a double beyond float's range is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<int> AsWhole(std::string_view text) {
    const std::optional<double> number = ParseReal(Trim(text));
    // "3.0" gives 3 and "2.5" none. A number beyond int's range equals no int, so it fails too.
    if (!number || TruncateToInt(*number) != *number) return std::nullopt;
    return TruncateToInt(*number);
}

std::string UpperCase(std::string_view text) {
    std::string upper;
    for (unsigned char c : text) upper += static_cast<char>(std::toupper(c));
    return upper;
}

}  // namespace quarry::ServerText
