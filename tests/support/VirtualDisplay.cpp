/*
 * Starts an Xvfb server as a child process, points DISPLAY at it for as long as the object lives,
 * and sends it input by running xdotool. The polling helper at the end also serves the
 * constructor, which must know the server's number before it can set DISPLAY.
 */
#include "support/VirtualDisplay.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/base/Text.h"

namespace quarry {

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}) {
    // With -displayfd 1 the server prints its number and a newline once it is ready. Waiting for
    // the newline keeps half a number from being read.
    if (!Eventually([&] { return server_.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.Errors());
    }
    // Saved before it is overwritten; an unset DISPLAY leaves the optional empty, and the
    // destructor then unsets it again.
    if (const char* display = std::getenv("DISPLAY")) previousDisplay_ = display;
    setenv("DISPLAY", (":" + std::string(Trim(server_.Output()))).c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    previousDisplay_ ? setenv("DISPLAY", previousDisplay_->c_str(), true) : unsetenv("DISPLAY");
}

std::optional<std::string> VirtualDisplay::Operate(std::string_view words) const {
    Process tool(SplitWords("xdotool " + std::string(words)));
    if (tool.Wait() != 0) return std::nullopt;
    return std::string(Trim(tool.Output()));
}

bool Eventually(FunctionRef<bool()> done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(1);
    while (!done()) {
        // The clock is read only after a failed try, so `done` runs at least once.
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

}  // namespace quarry
