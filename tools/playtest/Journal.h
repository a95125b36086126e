#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace quarry::playtest {

/// Takes over the log for as long as it lives, and remembers where in the script each error arose.
class Journal {
public:
    /// With `echo`, every line also goes to standard error.
    explicit Journal(bool echo);
    ~Journal();

    /// Names the line that is now being carried out.
    void SetPlace(std::string place);
    /// Errors that contain `text` are expected, wherever in the script they arise.
    void Allow(std::string text);
    /// The errors that were not, each once and with its place.
    std::vector<std::string> Errors() const;

    /// How many lines of any level contained `text` since `BeginRun`.
    int Count(std::string_view text) const;
    void BeginRun();

private:
    struct Error {
        std::string text;
        std::string place;
    };

    void Note(Log::Level level, std::string_view text);

    bool echo_;
    mutable std::mutex mutex_;
    std::string place_ = "at launch";
    std::vector<std::string> lines_;
    std::vector<Error> errors_;
    std::vector<std::string> allowed_;
    Log::Sink previousSink_;
};

}  // namespace quarry::playtest
