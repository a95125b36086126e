/*
 * Records events in two ways: a tally in memory, which Count and LastValue read, and a line of
 * JSON appended to a data file. Send updates both.
 */
#include "engine/online/Analytics.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/RunStatic.h"
#include "engine/scene/Calendar.h"
#include "engine/storage/DataFiles.h"

namespace quarry::Analytics {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kFileLimit = 256 << 10;

struct Tally {
    int count = 0;
    std::vector<Entry> lastValues;
};

RunStatic<std::map<std::string, Tally, std::less<>>> tallies;

const Tally& TallyOf(std::string_view event) {
    static const Tally kNever;
    // Looks up without inserting, so asking about an event that was never sent adds no tally.
    const auto tally = tallies->find(event);
    return tally == tallies->end() ? kNever : tally->second;
}

Json ToJson(const Value& value) {
    if (value.Holds() == Value::Kind::Flag) return value.Flag();
    if (value.Holds() != Value::Kind::Number) return value.ToText();

    // Whole numbers are written without a fraction: 3.0 becomes 3, while 2.5 stays as it is.
    const int whole = TruncateToInt(value.Number());
    return whole == value.Number() ? Json(whole) : Json(value.Number());
}

}  // namespace

void Send(std::string_view event, const std::vector<Entry>& values) {
    Tally& tally = (*tallies)[std::string(event)];
    ++tally.count;
    // Replaces the whole list, so a name missing from the latest event no longer has a last value.
    tally.lastValues = values;

    Json line = {{"time", DateTime::Now().seconds}, {"event", event}, {"values", Json::object()}};
    for (const Entry& entry : values) line["values"][entry.name] = ToJson(entry.value);
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    DataFiles::Append("analytics.jsonl", line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n', kFileLimit);
}

int Count(std::string_view event) {
    return TallyOf(event).count;
}

Value LastValue(std::string_view event, std::string_view name) {
    for (const Entry& entry : TallyOf(event).lastValues) {
        if (entry.name == name) return entry.value;
    }
    return {};
}

}  // namespace quarry::Analytics
