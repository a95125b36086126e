/*
 * Stands in as the log's sink and keeps what arrives for the script to ask about. Note stores
 * every line, and each new error with the current place. BeginRun clears the lines, while errors
 * and allowances stay for the journal's whole life. One mutex guards them all, so lines may come
 * from several threads.
 */
#include "playtest/Journal.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace quarry::playtest {

// The redirection initializes the last member, so all that Note touches exists before a line can
// arrive.
Journal::Journal(bool echo)
    : echo_(echo),
      previousSink_(Log::Redirect([this](Log::Level level, std::string_view text) { Note(level, text); })) {}

Journal::~Journal() {
    Log::Redirect(std::move(previousSink_));
}

void Journal::SetPlace(std::string place) {
    const std::scoped_lock lock(mutex_);
    if (echo_) fmt::print(stderr, "{}\n", place);
    place_ = std::move(place);
}

void Journal::Allow(std::string text) {
    const std::scoped_lock lock(mutex_);
    allowed_.push_back(std::move(text));
}

std::vector<std::string> Journal::Errors() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> unexpected;
    for (const Error& error : errors_) {
        // Allowances are applied on asking, so they also cover errors that were logged before
        // them.
        if (std::ranges::any_of(allowed_, [&](const std::string& part) { return Contains(error.text, part); }))
            continue;
        unexpected.push_back(fmt::format("{}\n    error: {}", error.place, Log::Printable(error.text)));
    }
    return unexpected;
}

int Journal::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(lines_, [&](const auto& line) { return Contains(line, text); }));
}

void Journal::BeginRun() {
    const std::scoped_lock lock(mutex_);
    lines_.clear();
}

void Journal::Note(Log::Level level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    if (echo_) fmt::print(stderr, "    {}\n", Log::Printable(text));
    lines_.emplace_back(text);
    // Errors are told apart by text alone, so a repeat elsewhere keeps the first place.
    if (level == Log::Level::Error && std::ranges::find(errors_, text, &Error::text) == errors_.end()) {
        errors_.push_back({std::string(text), place_});
    }
}

}  // namespace quarry::playtest
