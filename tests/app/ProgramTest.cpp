/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * printed text and its window. The fixture builds the command line with a temporary home for
 * saves, and the tests cover plain answers, refused save folders and a session ended by a signal.
 * Most runs have no display, so a command that passes the earlier checks ends with the complaint
 * about the missing display.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <tuple>

#include "engine/base/Text.h"
#include "engine/host/Folders.h"
#include "support/VirtualDisplay.h"

namespace quarry {
namespace {

using testing::HasSubstr;

/// The game as a player starts it, on a machine with no sound.
class Program : public testing::Test {
protected:
    /// `environment` may unset what this sets.
    std::vector<std::string> Command(std::string_view arguments, std::string_view environment = {}) const {
        // The inner env runs after the outer one, which is how the caller's settings can undo
        // those made here. Default signals are restored because a process inherits ignored ones,
        // and an inherited ignore could swallow the SIGINT sent below. Words are split at spaces,
        // so an empty argument cannot be passed through this text.
        return SplitWords(fmt::format(
            "env --default-signal -u WAYLAND_DISPLAY ALSOFT_DRIVERS=none XDG_DATA_HOME={} env {} {}/quarry-caper {}",
            home.Path(), environment, FolderBesideProgram("bin"), arguments));
    }
    Process Launch(std::string_view arguments, std::string_view environment = {}) const {
        return Process(Command(arguments, environment));
    }

    TemporaryFolder home;
};

TEST_F(Program, AnswersWithoutADisplay) {
    struct Case {
        std::string_view arguments;
        int exitCode;
        std::string_view answer;
    };
    // Malformed arguments and a missing content folder end with 2, an unknown demo or a missing
    // display with 1. The row without arguments gets furthest, to the search for a display.
    for (const Case& each : {Case{"--version", 0, "Quarry Caper 1."}, Case{"--help", 0, "--fullscreen"},
                             Case{"--size 800", 2, "expected WxH"}, Case{"--size 0x600", 2, "expected WxH"},
                             Case{"--content nowhere", 2, "nowhere"}, Case{"--demo nothing", 1, "nothing"},
                             Case{"", 1, "there is no display"}}) {
        Process game = Launch(each.arguments, "-u DISPLAY");
        EXPECT_EQ(game.Wait(), each.exitCode) << each.arguments;
        // Both streams are joined, so the test does not care which of them carries the answer.
        EXPECT_THAT(game.Output() + game.Errors(), HasSubstr(each.answer));
    }
}

TEST_F(Program, RefusesToStartWhereNothingCouldBeSaved) {
    home.Write("a-file", "");
    // The link points to itself, so resolving any path through it cannot end.
    std::filesystem::create_directory_symlink(home.Path() + "/loop", home.Path() + "/loop");
    std::vector<std::string> emptyName = Command("--data-dir", "-u DISPLAY");
    // Adds the empty folder name as a word of its own, which the split command text could not
    // hold.
    emptyName.emplace_back();
    struct Case {
        std::vector<std::string> command;
        int exitCode;
        std::string answer;
    };
    // The row for a new nested folder is the counterexample: the folder is accepted and the run
    // fails only at the display, with 1 instead of 2. The name of 4100 letters exceeds the 4096
    // bytes that Linux allows for a path.
    std::vector<Case> cases{
        {emptyName, 2, "--data-dir: expected a folder, not an empty name"},
        {Command("--data-dir " + home.Path() + "/a-file", "-u DISPLAY"), 2, "'" + home.Path() + "/a-file' is a file"},
        {Command("--data-dir " + home.Path() + "/loop/save", "-u DISPLAY"), 2, "is a loop of links"},
        {Command("--data-dir " + home.Path() + "/new/folder", "-u DISPLAY"), 1, "there is no display"},
        {Command("--data-dir " + home.Path() + "/" + std::string(4100, 'd'), "-u DISPLAY"), 2,
         "too long to hold a save"},
    };
    // An account that the user database does not know has no home folder to fall back on.
    if (geteuid() == 0) {
        // Changing to another user id needs root, so other accounts skip these two cases.
        std::vector<std::string> stranger{"setpriv", "--reuid=54321", "--regid=54321", "--clear-groups"};
        for (const auto& [arguments, exitCode, answer] :
             {std::tuple{"", 1, "no folder for the save"}, std::tuple{"--data-dir /tmp", 1, "there is no display"}}) {
            // With HOME and XDG_DATA_HOME both gone, only an explicit --data-dir gives the save a
            // place, and the second case then gets as far as the display.
            const std::vector<std::string> game = Command(arguments, "-u DISPLAY -u XDG_DATA_HOME -u HOME");
            cases.push_back({stranger, exitCode, answer});
            // The game's words go behind those of setpriv, which runs whatever command follows its
            // own options.
            cases.back().command.insert(cases.back().command.end(), game.begin(), game.end());
        }
    }
    for (const Case& each : cases) {
        Process game(each.command);
        EXPECT_EQ(game.Wait(), each.exitCode) << each.answer;
        EXPECT_THAT(game.Output() + game.Errors(), HasSubstr(each.answer));
    }
}

TEST_F(Program, PlaysInSilenceAndEndsCleanlyOnASignal) {
    const VirtualDisplay display;
    home.Write("content/scenes/Blank.yaml", "objects: {}");
    // Both signals must lead to an orderly exit with code 0, each tried on a fresh process.
    for (int signal : {SIGINT, SIGTERM}) {
        Process game = Launch("--size 640x360 --scene Blank --content " + home.Path() + "/content");
        // Waiting for this message also makes sure that it is there for the count at the end.
        ASSERT_TRUE(Eventually([&] { return Contains(game.Errors(), "sound"); })) << game.Errors();
        EXPECT_THAT(display.Operate("search --sync --name Quarry getwindowgeometry").value_or(""),
                    HasSubstr("640x360"));

        EXPECT_EQ(game.Stop(signal), 0) << game.Errors();
        // First and last occurrence coincide, so there is just one; the wait above has ruled out
        // none at all.
        EXPECT_EQ(game.Errors().find("sound"), game.Errors().rfind("sound")) << "said only once";
    }
}

}  // namespace
}  // namespace quarry
