#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/Session.h"

namespace quarry::playtest {

/// Carries out lines of the playtest language, and throws a `Failure` that names the first one that does not hold.
/// Errors that the game logs meanwhile gather in the session's journal.
void Play(Session& session, std::istream& script, std::string_view scriptName);
void Play(Session& session, std::string_view lines);

}  // namespace quarry::playtest
