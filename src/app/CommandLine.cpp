/*
 * Builds the parser for the shared options and lets a tool add its own before it calls Parse.
 * Options write straight into RunOptions or the caller's variables through references, so these
 * must outlive the CommandLine, and an option that is not given leaves its variable as it was.
 * Values are checked while parsing, and a bad one surfaces as a parse error that Parse turns into
 * an exit code.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/host/Folders.h"
#include "engine/host/Window.h"
#include "engine/storage/Files.h"

namespace quarry {
namespace {

constexpr int kUsageError = 2;

// "1280x720" splits into two sides and gives (1280, 720); "1280" and "1x2x3" fail on the count.
// The first side is stored before the second is read, so after a false `size` may be half changed
// and must not be used.
bool ReadSize(const std::string& text, Vec2& size) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return false;
    for (int axis : {0, 1}) {
        // Text that is no number becomes 0, which the range check below refuses along with real
        // zeros.
        const int side = ParseInt(sides[axis]).value_or(0);
        if (side < 1 || side > Window::kLargestSide) return false;
        size[axis] = static_cast<float>(side);
    }
    return true;
}

/// An empty name, a file, a loop of links or a name longer than the system lets a file's path be would leave nothing
/// saved. A folder that cannot be written is let through: the game warns of it and plays on, as when the folder becomes
/// unwritable later.
std::string CheckSaveFolder(const std::string& folder) {
    // The rest of a path leaves room for the names of the files kept there, up to a set-aside save's log.
    constexpr std::size_t kLongest = PATH_MAX - 64;
    if (folder.empty()) return "expected a folder, not an empty name";
    if (folder.size() > kLongest) {
        return fmt::format("a folder's name of {} characters is too long to hold a save; at most {} are", folder.size(),
                           kLongest);
    }
    std::error_code error;
    // The overload with an error code does not throw. It follows links, so a link to a folder
    // counts as a folder, and a folder that does not exist yet is accepted too.
    const auto kind = std::filesystem::status(folder, error).type();
    // Needs its own test: the next one skips any path whose status failed, so a loop would
    // otherwise be let through.
    if (error.value() == ELOOP) return "'" + folder + "' is a loop of links, not a folder";
    if (!error && kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::directory)
        return "'" + folder + "' is a file, not a folder";
    return "";
}

// Handed to the parser as a function, so the project file is read only when `--version` is given.
std::string NameAndVersion() {
    const std::string file = FolderBesideProgram("content") + "/project.yaml";
    const Node project = Node::Parse(ReadWholeFile(file).value_or(""), file);
    return project.Require("name").Text() + " " + project.Require("version").Text();
}

}  // namespace

CommandLine::CommandLine(const std::string& description, RunOptions& run)
    : run_(run), parser_(std::make_unique<CLI::App>(description)) {
    parser_->set_version_flag("--version", NameAndVersion, "Print the version and exit");
    parser_->add_option("--data-dir", run.dataFolder, "Keep the save in this folder")
        ->type_name("DIR")
        ->check(CLI::Validator(CheckSaveFolder, ""));
    // A list option would by default swallow the words after it as more folders. With one folder
    // for each use, `--content a --content b` gives a, then b.
    parser_->add_option("--content", run.contentFolders, "Search this folder before the game's own content")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory.description(""));
    Option("--demo", "NAME", "Run a demo in place of the game", run.demo);
    Option("--size", "WxH", "The size of the screen in pixels",
           [&run](const std::string& text) { return ReadSize(text, run.screenSize); });
    Flag("--touch", run.touch, "Show the on-screen controls, and make the mouse a finger");
    Flag("--offline", run.offline, "Fail every web request");
}

CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& target, const std::string& help) {
    parser_->add_flag_callback(
        name, [&target] { target = true; }, help);
}

// Wraps `read` so that a false becomes a parse error: `--size 10` is answered with "expected WxH,
// not '10'".
void CommandLine::Option(const std::string& name, const std::string& form, const std::string& help,
                         std::function<bool(const std::string&)> read) {
    // Copies its captures, because it runs in Parse, when the strings passed to Option may be
    // gone.
    const auto take = [=](const std::string& value) {
        if (!read(value)) throw CLI::ValidationError(name, "expected " + form + ", not '" + value + "'");
    };
    parser_->add_option_function<std::string>(name, take, help)->type_name(form);
}

void CommandLine::Option(const std::string& name, const std::string& form, const std::string& help,
                         std::string& target) {
    parser_->add_option(name, target, help)->type_name(form);
}

// A name without dashes makes the argument positional; leaving it out is a parse error.
void CommandLine::RequiredArgument(const std::string& name, std::string& target, const std::string& help) {
    parser_->add_option(name, target, help)->type_name("")->required();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // The library reports help and version by throwing as well. `exit` prints the text and
        // returns 0 for those two; its various error codes all become 2.
        return parser_->exit(outcome) == 0 ? 0 : kUsageError;
    }
    // Added after parsing so that it stands behind the folders from `--content`, which are to be
    // searched first. A second call would add it again.
    run_.contentFolders.push_back(FolderBesideProgram("content"));
    return std::nullopt;
}

}  // namespace quarry
