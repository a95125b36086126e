#pragma once

#include <set>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace quarry {
class FPSPlayer;
}

namespace quarry::playtest {

/// The bot's keys and mouse. Each frame says anew what is held; all else is let go.
class Controls {
public:
    Controls() = default;
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    ~Controls() { LetGo(); }

    void Hold(Key key) { wanted_.insert(key); }
    /// Presses it over and over.
    void Pump(Key key);
    /// Holds the keys that take the player nearest to a direction of the world, whichever way it looks.
    void Walk(Vec3 direction);
    /// Moves the mouse part of the way to a point; returns how many degrees the view is still off.
    static float TurnTo(const FPSPlayer& player, Vec3 point);

    /// Hands this frame's keys to the game.
    void Send();
    void LetGo();

private:
    std::set<Key> wanted_;
    std::set<Key> held_;
};

}  // namespace quarry::playtest
