#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Run.h"

namespace quarry {

/// A started routine, together with the routines that it is awaiting.
struct Task {
    Handle<Behaviour> owner;
    std::string name;
    Routine routine;
    /// The routine that the next resumption continues.
    Routine::Frame innermost;
    /// Lives in the innermost frame. Null while the task runs.
    Wait* wait = nullptr;
    int waitingSinceFrame = 0;
    double wakeTime = 0;
    /// Ended or stopped. The frames are freed later, since a routine may be stopped while it runs.
    bool over = false;
};

/// Runs the routines and the delayed calls of all behaviours.
class Scheduler final : public System {
public:
    RoutineHandle Start(Behaviour& owner, std::string_view name, Routine routine);
    static void Suspend(Task& task, Wait& wait);

    /// Resumes those that wait for a physics step, or for the end of the frame; `Frame` stands for all others.
    void ResumeDue(Wait::Kind point);

    /// A `period` of 0 calls once.
    void Schedule(Behaviour& owner, float delay, float period, std::function<void()> call, std::string_view name);
    void Cancel(const Behaviour& owner, std::string_view name);
    void MakeDueCalls();

    /// Routines and delayed calls together.
    std::size_t PendingCount() const { return tasks_.size() + calls_.size(); }

    /// Frees what is over. Not from within a routine or a delayed call.
    void Sweep();

private:
    struct DelayedCall {
        /// Emptied when the call is made or cancelled.
        Handle<Behaviour> owner;
        std::string name;
        double due;
        float period;
        std::function<void()> call;
    };

    static bool IsDue(const Task& task, Wait::Kind point);
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<DelayedCall>> calls_;
};

}  // namespace quarry
