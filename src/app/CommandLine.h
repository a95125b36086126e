#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Run.h"

namespace CLI {
class App;
}

namespace quarry {

/// The options that the game and its tools share, and those that one of them adds. It is the only user of the
/// parsing library, which is slow to compile.
class CommandLine {
public:
    /// The shared options are read into `run`, over what it holds; its content folders gain the game's own.
    CommandLine(const std::string& description, RunOptions& run);
    ~CommandLine();

    void Flag(const std::string& name, bool& target, const std::string& help);
    /// `read` returns whether the value has the right `form`.
    void Option(const std::string& name, const std::string& form, const std::string& help,
                std::function<bool(const std::string&)> read);
    void Option(const std::string& name, const std::string& form, const std::string& help, std::string& target);
    void RequiredArgument(const std::string& name, std::string& target, const std::string& help);

    /// Returns the exit code when the program has nothing more to do: after `--help`, `--version` or a mistake.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    RunOptions& run_;
    std::unique_ptr<CLI::App> parser_;
};

}  // namespace quarry
