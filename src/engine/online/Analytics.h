#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

/// Custom events. They go to analytics.jsonl in the data folder, one line of JSON each, and nowhere else.
namespace quarry::Analytics {

struct Entry {
    std::string name;
    Value value;
};

///     Analytics::Send("Level3Completed", {{"NumberOfDeaths", 2}});
void Send(std::string_view event, const std::vector<Entry>& values = {});

/// How often the event was sent in this run.
int Count(std::string_view event);
/// A value of the last such event; nothing when it had none of that name.
Value LastValue(std::string_view event, std::string_view name);

}  // namespace quarry::Analytics
