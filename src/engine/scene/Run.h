#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Calendar.h"

namespace quarry {

/// All that a run takes from the outside world. The same options and the same input give the same run.
struct RunOptions {
    /// Searched in order, so an earlier folder can add to a later one or replace its files.
    std::vector<std::string> contentFolders;
    /// Where saves and caches live. With none, nothing outlasts the run.
    std::string dataFolder;
    /// Takes the scene list from this entry of the project's `demos`.
    std::string demo;
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    bool touch = false;
    bool offline = false;
    /// Each frame waits for the background work that the frame before it started, so that timing decides nothing.
    bool lockstep = true;
    /// The wall clock, in seconds since 1970-01-01T00:00 on it. Without one it starts at `startDate` and follows the
    /// run's real time.
    std::function<double()> calendar;
    DateTime startDate{1803891600};  // Monday 2027-03-01, 09:00
};

/// The points of a frame at which the engine's systems do their work, in order.
enum class Stage {
    Input,
    BeginPhysicsStep,  ///< before `OnPhysicsStep`
    Simulate,          ///< after it: move the bodies, then report contacts
    EndPhysicsStep,
    Pointer,  ///< before `OnFrame`
    Animate,
    Navigate,
    Particles,  ///< before `OnLateFrame`
    Sound,
    BeginImmediate,  ///< before `OnImmediateDraw`
    EndImmediate,
    Draw,
    Commit,  ///< last of all, and once more when the run ends
};

/// A part of the engine with state of its own: made on first use by `Run::Get`, and gone when the run ends.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void OnStage(Stage) {}
};

/// One start of the game, from its first scene to quitting. There is one at a time, and it belongs to the thread
/// that made it. It opens no scene by itself.
class Run {
public:
    /// Throws a `ContentError` when project.yaml is missing or broken.
    explicit Run(RunOptions options);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    /// Destroys every object, commits, ends the systems from the newest to the oldest, and resets the run statics.
    ~Run();

    static Run& Current();

    /// The current run's one `T`, a default-constructible `System`.
    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSystemSlot();
        Run& run = Current();
        if (slot >= run.slots_.size() || !run.slots_[slot]) run.Install(slot, std::make_unique<T>());
        return static_cast<T&>(*run.slots_[slot]);
    }

    const RunOptions& Options() const { return options_; }

    /// Opens a scene before returning; for use between frames. Without a name, the first of the build list.
    /// Returns false, with the error logged, when it cannot.
    bool Open(std::string_view scene = {});

    /// Plays one frame that stands for `realSeconds`.
    void Frame(double realSeconds = 1.0 / 60);

    void Resize(Vec2 screenSize) { options_.screenSize = screenSize; }
    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    static std::size_t NewSystemSlot();
    void Install(std::size_t slot, std::unique_ptr<System> system);
    void Enter(Stage stage);
    void PhysicsStep();
    void End();

    RunOptions options_;
    bool focused_ = true;
    bool quitRequested_ = false;
    std::vector<System*> slots_;
    std::vector<std::unique_ptr<System>> systems_;
};

}  // namespace quarry
