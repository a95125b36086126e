/*
 * Starts the game: it fills the options with defaults, lets the command line override them, then
 * opens a scene and runs frames until something asks to quit. The exit code is 0 after a normal
 * end, 1 when the game cannot start or throws, and otherwise what Parse returned.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "engine/content/ContentFolders.h"
#include "engine/host/Desktop.h"
#include "engine/host/Folders.h"

namespace quarry {
namespace {

constexpr const char* kProgram = "quarry-caper";

int Main(int argc, char** argv) {
    RunOptions options = Desktop::LiveOptions();
    // Set before parsing, so that `--data-dir` replaces it.
    options.dataFolder = UserDataFolder(kProgram);
    bool fullscreen = false;
    std::string scene;

    CommandLine line("Quarry Caper, a blocky first-person shooter.", options);
    line.Flag("--fullscreen", fullscreen, "Fill the screen; F11 switches while playing");
    line.Option("--scene", "NAME", "Open this scene in place of the first", scene);
    // Tests whether there is a code, not its value: the 0 after `--help` also ends the program
    // here.
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
    // Checked only now because `--data-dir` may have supplied the folder that the system lacks.
    if (options.dataFolder.empty()) {
        std::cerr << kProgram
                  << ": there is no folder for the save: neither XDG_DATA_HOME nor HOME is an absolute folder, and"
                     " the account has no home folder. Name one with --data-dir DIR.\n";
        return 1;
    }

    Run run(options);
    Run::Get<ContentFolders>().ReadAhead();  // while the window opens
    Desktop desktop(run, fullscreen);
    if (!run.Open(scene)) return 1;
    while (!run.QuitRequested()) desktop.Frame();
    return 0;
}

}  // namespace
}  // namespace quarry

int main(int argc, char** argv) {
    try {
        return quarry::Main(argc, argv);
    } catch (const std::exception& problem) {
        std::cerr << quarry::kProgram << ": " << problem.what() << '\n';
        return 1;
    }
}
