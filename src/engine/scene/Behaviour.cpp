/*
 * Passes a component's routines, delayed calls and frame steps on to the run's `Scheduler` and
 * `FrameLists`, with itself as the owner. The default steps decline their list, so an override
 * that calls its base version would take itself off.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/FrameLists.h"
#include "engine/scene/Scheduler.h"

namespace quarry {

RoutineHandle Behaviour::Start(std::string_view name, Routine routine) {
    return Run::Get<Scheduler>().Start(*this, name, std::move(routine));
}

void Behaviour::Stop(std::string_view name) {
    for (const std::weak_ptr<Task>& started : tasks_) {
        // Tasks are held weakly, so those already gone are skipped. This one is only marked as
        // over and stays in `tasks_`.
        if (const auto task = started.lock(); task && task->name == name) task->over = true;
    }
}

void Behaviour::StopAllRoutines() {
    for (const std::weak_ptr<Task>& task : tasks_) RoutineHandle(task).Stop();
    tasks_.clear();
}

void Behaviour::CallLater(float delay, std::function<void()> call, std::string_view name) {
    // A period of 0 means a single call.
    CallRepeatedly(delay, 0, std::move(call), name);
}

void Behaviour::CallRepeatedly(float delay, float period, std::function<void()> call, std::string_view name) {
    Run::Get<Scheduler>().Schedule(*this, delay, period, std::move(call), name);
}

void Behaviour::CancelCalls(std::string_view name) {
    Run::Get<Scheduler>().Cancel(*this, name);
}

void Behaviour::JoinFrame() {
    Run::Get<FrameLists>().Join(*this);
}

void Behaviour::OnPhysicsStep() {
    FrameLists::Decline(*this, FrameLists::kPhysicsStep);
}

void Behaviour::OnFrame() {
    FrameLists::Decline(*this, FrameLists::kFrame);
}

void Behaviour::OnLateFrame() {
    FrameLists::Decline(*this, FrameLists::kLateFrame);
}

void Behaviour::OnImmediateDraw() {
    FrameLists::Decline(*this, FrameLists::kImmediateDraw);
}

}  // namespace quarry
