#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace quarry {

/// Another program, with its output caught. One that is still running at the end is terminated.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, std::string_view input = {});
    ~Process();

    /// Returns the exit code, or 128 plus the signal that ended it.
    int Wait();
    int Stop(int signal);

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
};

}  // namespace quarry
