/*
 * Runs coroutines as tasks and makes delayed calls, both at points of the frame chosen by Run.
 * Awaiting a Wait records it in the task and hands control back to Resume, and ResumeDue continues
 * the task once the wait is due. Ending, stopping and cancelling only mark an entry; Sweep frees
 * it later, so entries stay in place while the lists are walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Clock.h"

namespace quarry {

// Runs nothing itself. It makes the awaited routine the innermost and returns to the loop in
// Resume, which continues with it because no wait is set.
void Routine::await_suspend(Frame caller) {
    Task* task = caller.promise().task;
    frame_.promise().task = task;
    frame_.promise().caller = caller;
    task->innermost = frame_;
}

// An exception kept in the awaited routine comes out at the caller's co_await, or in Resume for
// the outermost routine.
void Routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) {
    Scheduler::Suspend(*frame.promise().task, *this);
}

RoutineHandle::operator bool() const {
    const auto task = task_.lock();
    return task && !task->over;
}

void RoutineHandle::Stop() const {
    // A routine that stops itself still runs on to its next Wait, after which IsDue never picks it
    // again.
    if (const auto task = task_.lock()) task->over = true;
}

RoutineHandle Scheduler::Start(Behaviour& owner, std::string_view name, Routine routine) {
    if (!owner.object().Active() || !owner.Life().Alive()) {
        Log::Info("{} on \"{}\" starts no routine while inactive", owner.Class().name, owner.object().Name());
        return {};
    }

    // Copied out before the routine is moved into the task.
    const Routine::Frame frame = routine.frame_;
    const auto task = std::make_shared<Task>(Task{owner, std::string(name), std::move(routine), frame});
    frame.promise().task = task.get();
    tasks_.push_back(task);
    std::erase_if(owner.tasks_, [](const std::weak_ptr<Task>& earlier) { return earlier.expired(); });
    owner.tasks_.push_back(task);

    // The first part runs right here, up to its first Wait, so the returned handle may already be
    // false.
    Guarded(owner, name.empty() ? "routine" : name, [&] { Resume(*task); });
    return RoutineHandle(task);
}

void Scheduler::Suspend(Task& task, Wait& wait) {
    const Clock& clock = Clock::Current();
    task.wait = &wait;
    task.waitingSinceFrame = clock.frame;
    // At game time 2, a wait of 0.5 game seconds is due just before 2.5. The slack keeps rounding
    // in the summed frame times from costing an extra frame.
    task.wakeTime = (wait.kind_ == Wait::Kind::RealSeconds ? clock.real : clock.game) + wait.seconds_ - Clock::kSlack;
}

void Scheduler::Resume(Task& task) {
    // Entering and leaving an awaited routine both come back here, so nesting never deepens the stack.
    for (task.wait = nullptr; !task.wait;) {
        const Routine::Frame frame = task.innermost;
        frame.resume();
        // Not done means that the routine either set a wait, which ends the loop, or awaits
        // another, which is resumed next. A finished one passes control to its caller.
        if (!frame.done()) continue;

        task.innermost = frame.promise().caller;
        if (!task.innermost) {
            // Set first, because await_resume may throw.
            task.over = true;
            return task.routine.await_resume();
        }
    }
}

bool Scheduler::IsDue(const Task& task, Wait::Kind point) {
    using enum Wait::Kind;
    if (task.over || !task.wait) return false;

    const Wait::Kind kind = task.wait->kind_;
    if (kind == PhysicsStep || kind == EndOfFrame || point != Frame) return kind == point;

    const Clock& clock = Clock::Current();
    // A wait begun in frame 7 resumes in frame 8 at the earliest, even one of zero seconds.
    return task.waitingSinceFrame < clock.frame && (kind == RealSeconds ? clock.real : clock.game) >= task.wakeTime;
}

void Scheduler::ResumeDue(Wait::Kind point) {
    // The count is fixed up front, so routines started during the walk are not resumed at this
    // same point.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (!IsDue(task, point)) continue;
        Guarded(*task.owner, task.name.empty() ? std::string_view("routine") : task.name, [&] {
            // An unsatisfied wait stays as it is and is asked again at the next such point.
            if (task.wait->Satisfied()) Resume(task);
        });
    }
}

void Scheduler::Schedule(Behaviour& owner, float delay, float period, std::function<void()> call,
                         std::string_view name) {
    const double due = Clock::Current().game + delay - Clock::kSlack;
    calls_.push_back(
        std::make_unique<DelayedCall>(DelayedCall{owner, std::string(name), due, period, std::move(call)}));
}

void Scheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (const auto& call : calls_) {
        // Emptied, not erased, since MakeDueCalls may be holding pointers to these entries. An
        // empty name cancels all calls of the owner.
        if (call->owner.Find() == &owner && (name.empty() || call->name == name)) call->owner = nullptr;
    }
}

void Scheduler::MakeDueCalls() {
    std::vector<DelayedCall*> due;
    for (const auto& call : calls_) {
        if (call->due <= Clock::Current().game) due.push_back(call.get());
    }
    // Calls due at the same time keep the order in which they were scheduled.
    std::ranges::stable_sort(due, {}, &DelayedCall::due);

    for (DelayedCall* call : due) {
        const Behaviour* owner = call->owner.Find();
        if (!owner) continue;
        if (call->period > 0) {
            // Counted from the due time, so lateness does not add up. Due at 1.0 with period 0.1
            // and the clock at 1.35, it runs once now and is next due at 1.1, so it catches up one
            // call a frame.
            call->due += call->period;
        } else {
            call->owner = nullptr;
        }
        Guarded(*owner, call->name.empty() ? std::string_view("delayed call") : call->name, call->call);
    }
}

void Scheduler::Sweep() {
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });

    // Moved aside first: the destructor of a routine's local may start another routine.
    std::vector<std::shared_ptr<Task>> over;
    for (auto& task : tasks_) {
        if (task->over) over.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

}  // namespace quarry
