/*
 * Caps the address space of the process at its present size plus an allowance.
 */
#include "support/MemoryLimit.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace quarry {

void LimitMemory(std::size_t bytes) {
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    std::size_t pages = 0;
    // The first number is the total size, in pages.
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + bytes;
    // Lowering the hard limit too keeps an unprivileged process from raising it again.
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
}

}  // namespace quarry
