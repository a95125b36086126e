/*
 * Starts a program with its standard streams redirected to files named 0, 1 and 2 in a temporary
 * folder. Output can thus be read while it runs, and no pipe can fill up and block it. A nonzero
 * `id_` means that the child has yet to be waited for.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "engine/storage/Files.h"

namespace quarry {

Process::Process(const std::vector<std::string>& command, std::string_view input) {
    streams_.Write("0", input);
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        const std::string path = streams_.Path() + "/" + std::to_string(stream);
        posix_spawn_file_actions_addopen(&redirections, stream, path.c_str(), O_RDWR | O_CREAT, 0600);
    }

    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    // The argument list has to end with a null pointer.
    words.push_back(nullptr);
    const int error = posix_spawnp(&id_, words.front(), &redirections, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    if (id_ != 0) Stop(SIGTERM);
}

int Process::Wait() {
    if (id_ == 0) throw std::logic_error("the process has already ended");
    int status = 0;
    // Clearing the id keeps the destructor from signalling a process that has been reaped, whose
    // number may be in use again.
    waitpid(std::exchange(id_, 0), &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Process::Stop(int signal) {
    if (id_ != 0) kill(id_, signal);
    return Wait();
}

std::string Process::Output() const {
    return ReadWholeFile(streams_.Path() + "/1").value_or("");
}

std::string Process::Errors() const {
    return ReadWholeFile(streams_.Path() + "/2").value_or("");
}

}  // namespace quarry
