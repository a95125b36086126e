/*
 * Finds the command that a line's first word names, and runs it on the others. Commands enter the
 * table as they are constructed.
 */
#include "playtest/Command.h"

#include <map>

namespace quarry::playtest {
namespace {

std::map<std::string_view, const Command*>& Commands() {
    // Built on the first call, so commands that are globals in other files can register in any
    // order.
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

}  // namespace

Command::Command(std::string_view usage, Action action, AfterQuit afterQuit)
    : usage_(usage), action_(action), afterQuit_(afterQuit) {
    // The table keeps this address and a view of the usage, so both must last. "hold KEY"
    // registers as "hold".
    Commands()[usage.substr(0, usage.find(' '))] = this;
}

void Command::Execute(Session& session, std::span<const std::string> words) {
    const auto found = Commands().find(words.front());
    if (found == Commands().end()) throw Failure("unknown command '{}'", words.front());
    const Command& command = *found->second;
    if (session.HasQuit() && command.afterQuit_ == AfterQuit::Fails) throw Failure("the game has quit");

    Arguments arguments(words.subspan(1), std::string(command.usage_));
    command.action_(session, arguments);
    // Words left over fail the line only after the action has run.
    arguments.End();
}

}  // namespace quarry::playtest
