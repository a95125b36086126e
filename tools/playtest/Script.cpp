/*
 * Runs a script line by line: comments and blank lines drop out, and the words of the rest go to
 * the command they name. The journal learns the place of each line before it runs, and the first
 * exception ends the script as a Failure with that place in front.
 */
#include "playtest/Script.h"

#include <sstream>

#include "engine/base/Text.h"
#include "playtest/Command.h"

namespace quarry::playtest {
namespace {

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    // In `tap "Door #2" # open` the first # is inside quotes and stays; the second starts the
    // comment.
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        if (line[at] == '#' && !quoted) return line.substr(0, at);
    }
    return line;
}

}  // namespace

void Play(Session& session, std::istream& script, std::string_view scriptName) {
    std::string text;
    // Skipped lines count too, so the number matches the file.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Trim(WithoutComment(text));
        if (line.empty()) continue;

        const std::string place = fmt::format("{}:{}: {}", scriptName, number, line);
        session.journal.SetPlace(place);
        try {
            Command::Execute(session, SplitWords(line));
        } catch (const std::exception& problem) {
            throw Failure("{}\n    {}", place, problem.what());
        }
    }
}

void Play(Session& session, std::string_view lines) {
    std::istringstream script{std::string(lines)};
    Play(session, script, "script");
}

}  // namespace quarry::playtest
