#pragma once

#include <vector>

#include "playtest/Session.h"

namespace quarry::playtest {

/// For as long as it lives, a frame throws a `Failure` once the game has lingered in a state that must pass.
class DeadEnds {
public:
    explicit DeadEnds(Session& session);

private:
    void Look();

    Session& session_;
    /// For each state, in frames.
    std::vector<int> lasted_;
    Session::Watch watch_;
};

/// Reaches the main menu, with no popup and time running, by the back key and by taps; else throws a `Failure`.
void FindTheWayHome(Session& session);

}  // namespace quarry::playtest
