#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace quarry::Log {

namespace {

void PrintProblems(Level level, std::string_view text) {
    if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", text);
}

std::mutex lock;
Sink current = PrintProblems;

}  // namespace

Sink Redirect(Sink sink) {
    const std::scoped_lock held(lock);
    return std::exchange(current, std::move(sink));
}

void Write(Level level, std::string_view text) {
    const std::scoped_lock held(lock);
    if (current) current(level, text);
}

}  // namespace quarry::Log
