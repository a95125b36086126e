#pragma once

#include <optional>
#include <string>

#include "engine/base/FunctionRef.h"
#include "support/Process.h"

namespace quarry {

/// An X server of its own, on which this process and its children open their windows for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool with these blank-separated words, and returns what it printed; nothing when it failed.
    std::optional<std::string> Operate(std::string_view words) const;

private:
    Process server_;
    std::optional<std::string> previousDisplay_;
};

/// Tries `done` again and again for a minute, and returns whether it came to hold.
bool Eventually(FunctionRef<bool()> done);

}  // namespace quarry
