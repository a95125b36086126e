/*
 * Defines the C library's own names for renaming, linking and unlinking inside this program, so
 * that calls to them land here first and then go on to the next definition in the dynamic linker's
 * search order. Each wrapper asks one shared gate whether to fail. The gate counts calls only
 * while armed, arming starts the count again, and disarming leaves it to be read.
 */
#include "NameFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace quarry::NameFaults {
namespace {

std::atomic<int> calls{0};
std::atomic<int> armedAt{0};  // 0 when unarmed
std::atomic<Fault> armedFault{Fault::Kill};

/// True when this call is to fail.
bool Faulty() {
    // With `at` 3 and `FailOnce`, calls 1 and 2 pass, 3 fails and 4 passes; `FailFromThen` fails 4
    // too. Unarmed calls return before they are counted.
    const int at = armedAt.load();
    if (at == 0) return false;
    const int call = ++calls;
    if (call < at) return false;
    switch (armedFault.load()) {
        case Fault::Kill: kill(getpid(), SIGKILL); return true;
        case Fault::FailOnce: return call == at;
        case Fault::FailFromThen: return true;
    }
    return false;
}

template <class Function>
Function* Next(const char* name) {
    static_assert(sizeof(void*) == sizeof(Function*));
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Arm(int at, Fault fault) {
    calls = 0;
    armedFault = fault;
    // Set last, because `Faulty` looks here first: from the unarmed state, no other thread can
    // meet the new target with the old count or fault.
    armedAt = at;
}

void Disarm() {
    armedAt = 0;
}

int Calls() {
    return calls;
}

}  // namespace quarry::NameFaults

using quarry::NameFaults::Faulty;
using quarry::NameFaults::Next;

// Each wrapper looks up the real function on its first call and fails as the system does, with -1
// and `errno` set.
#define QUARRY_FAULTY_CALL(name, parameters, arguments)        \
    extern "C" int name parameters noexcept {                  \
        static auto* const next = Next<int parameters>(#name); \
        if (Faulty()) {                                        \
            errno = EIO;                                       \
            return -1;                                         \
        }                                                      \
        return next arguments;                                 \
    }

QUARRY_FAULTY_CALL(rename, (const char* from, const char* to), (from, to))
QUARRY_FAULTY_CALL(renameat, (int fromFolder, const char* from, int toFolder, const char* to),
                   (fromFolder, from, toFolder, to))
QUARRY_FAULTY_CALL(renameat2, (int fromFolder, const char* from, int toFolder, const char* to, unsigned flags),
                   (fromFolder, from, toFolder, to, flags))
QUARRY_FAULTY_CALL(link, (const char* from, const char* to), (from, to))
QUARRY_FAULTY_CALL(linkat, (int fromFolder, const char* from, int toFolder, const char* to, int flags),
                   (fromFolder, from, toFolder, to, flags))
QUARRY_FAULTY_CALL(unlink, (const char* path), (path))
QUARRY_FAULTY_CALL(unlinkat, (int folder, const char* path, int flags), (folder, path, flags))
QUARRY_FAULTY_CALL(remove, (const char* path), (path))
