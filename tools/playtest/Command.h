#pragma once

#include <string_view>

#include "playtest/Arguments.h"
#include "playtest/Session.h"

namespace quarry::playtest {

/// One kind of line. Defining one in any file of this folder adds it to the language:
///
///     const Command kWait("wait S", [](Session& session, Arguments& arguments) { ... });
class Command {
public:
    /// Throws a `Failure` when the line does not hold.
    using Action = void (*)(Session&, Arguments&);

    /// Whether a line means anything once the game has quit by itself.
    enum class AfterQuit { Fails, Works };

    /// The first word of `usage` is the command's name.
    Command(std::string_view usage, Action action, AfterQuit afterQuit = AfterQuit::Fails);

    /// Carries out a line that has been split into its words.
    static void Execute(Session& session, std::span<const std::string> words);

private:
    std::string_view usage_;
    Action action_;
    AfterQuit afterQuit_;
};

}  // namespace quarry::playtest
