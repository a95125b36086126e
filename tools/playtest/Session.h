#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/base/FunctionRef.h"
#include "engine/math/Random.h"
#include "engine/scene/Run.h"
#include "gestures/Gestures.h"
#include "playtest/Journal.h"
#include "support/TemporaryFolder.h"

namespace quarry {
class Offscreen;
}

namespace quarry::playtest {

/// The real game without a window, started at its first scene, over any number of restarts on one save.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Has `look` called after every frame, for as long as it lives.
    class Watch {
    public:
        Watch(Session& session, std::function<void()> look)
            : looks_(session.looks_), look_(looks_.insert(looks_.end(), std::move(look))) {}
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch() { looks_.erase(look_); }

    private:
        std::list<std::function<void()>>& looks_;
        std::list<std::function<void()>>::iterator look_;
    };

    /// With no content folders it uses the game's own, and with no data folder a fresh save.
    explicit Session(RunOptions options = {}, bool verbose = false);
    ~Session();

    /// No frames pass once the game has quit.
    void Frames(int count);
    void Wait(float seconds);
    /// Plays until `done` holds, and returns false when it did not in time.
    [[nodiscard]] bool Until(FunctionRef<bool()> done, float withinSeconds);

    /// The seconds played, over all runs.
    double Elapsed() const { return static_cast<double>(framesPlayed_) / kFramesPerSecond; }

    /// The game has asked to end. Its last state can still be read.
    bool HasQuit() const { return run_->QuitRequested(); }
    /// Without a date, the calendar goes on from where it stands.
    void Restart(std::optional<DateTime> date = {});
    /// Ends the run for good, so that what goes wrong on the way out reaches the journal.
    void Finish() { run_.reset(); }

    Offscreen& Screen();

    Journal journal;
    const Gestures hands{[this] { Frames(1); }};
    /// For the choices of simulated players, which must not disturb the game's own sequence.
    RandomStream random;

private:
    void Launch();

    TemporaryFolder freshSave_;
    RunOptions options_;
    int framesPlayed_ = 0;
    std::list<std::function<void()>> looks_;
    std::unique_ptr<Offscreen> screen_;
    std::unique_ptr<Run> run_;
};

}  // namespace quarry::playtest
