#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// Diagnostics, safe to use from any thread. An error fails whatever test or script is running.
namespace quarry::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink` and returns the sink it replaces. A sink is handed each line as it was logged,
/// and passes what it shows to a person through `Printable`, since a line may quote what a server or a file said.
/// The default one prints warnings and errors to standard error.
Sink Redirect(Sink sink);

/// Whether a line of `level` reaches the sink: the default one drops plain information.
bool Wanted(Level level);

/// Hands `text` to the sink, unless it is a line that the sink would drop.
void Write(Level level, std::string_view text);

/// `text` with what could steer a terminal written out as escapes: control characters other than line breaks and
/// tabs become \x1b or \u009b, and each byte that is not part of well-formed UTF-8 becomes \xff. Other text,
/// backslashes included, stays as it is.
std::string Printable(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted(Level::Info)) Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace quarry::Log
