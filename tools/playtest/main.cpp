/*
 * Runs a playtest script from a file or standard input, prints what went wrong to standard error
 * and turns it into an exit code: 0 for a clean run, 1 for problems. Options are read first, then
 * a session plays the script and is finished before its errors are collected.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Arguments.h"
#include "playtest/Script.h"

namespace quarry::playtest {
namespace {

struct Options {
    RunOptions run;
    bool verbose = false;
    std::string script;
};

// Fills the options through references while parsing. A returned value is the exit code to stop
// with; none means carry on.
std::optional<int> ReadOptions(int argc, char** argv, Options& options) {
    CommandLine line("Plays Quarry Caper from a script, without a window.", options.run);
    line.Option("--seed", "N", "The seed of everything random", [&](const std::string& text) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.run.seed);
        // The number must use up the whole text, so "12x" is refused, as is a value too large for
        // the seed.
        return error == std::errc() && end == text.data() + text.size();
    });
    line.Option("--date", "2027-03-01T09:00", "When the game starts", [&](const std::string& text) {
        const auto date = DateTime::Parse(text);
        if (date) options.run.startDate = *date;
        return date.has_value();
    });
    line.Flag("--verbose", options.verbose, "Print each line, and the game's log, to standard error");
    line.RequiredArgument("FILE", options.script, "The script; - reads standard input");
    return line.Parse(argc, argv);
}

/// Returns all that went wrong.
std::vector<std::string> PlayThrough(const Options& options, std::istream& script) {
    Session session(options.run, options.verbose);
    std::optional<std::string> failure;
    try {
        Play(session, script, options.script);
    } catch (const Failure& line) {
        // A failure ends the script but not the run: it is kept so that the session can still be
        // finished below.
        failure = line.what();
    }
    session.journal.SetPlace("on quitting");
    session.Finish();

    // Read only after finishing, so that errors from quitting count too. The script's own failure
    // goes last.
    std::vector<std::string> problems = session.journal.Errors();
    if (failure) problems.push_back(*failure);
    return problems;
}

int Main(int argc, char** argv) {
    Options options;
    if (const auto exitCode = ReadOptions(argc, argv, options)) return *exitCode;

    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        // On some platforms a directory opens like a file, hence the separate check.
        if (!file || std::filesystem::is_directory(options.script)) throw Failure("cannot read {}", options.script);
    }
    // The file stays closed when the script is "-", which selects standard input.
    const auto problems = PlayThrough(options, file.is_open() ? file : std::cin);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace quarry::playtest

int main(int argc, char** argv) {
    try {
        return quarry::playtest::Main(argc, argv);
    } catch (const std::exception& problem) {
        std::cerr << "playtest: " << problem.what() << '\n';
        return 1;
    }
}
