#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace quarry {

class Collider;
struct Collision;
struct ControllerHit;

/// The base of the game's components: a component that takes part in the frame and can run timed behaviour.
class Behaviour : public Component {
public:
    /// Runs `routine` at once, up to its first wait. Switching the object off or destroying it ends the routine;
    /// disabling the component does not. On an inactive object none starts.
    RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
    RoutineHandle Start(std::string_view name, Routine routine);
    /// Stops every routine of this component that was started under `name`.
    void Stop(std::string_view name);
    void StopAllRoutines();

    /// Calls `call` after `delay` seconds of game time, even on an inactive object. `name` is for cancelling.
    void CallLater(float delay, std::function<void()> call, std::string_view name = {});
    void CallRepeatedly(float delay, float period, std::function<void()> call, std::string_view name = {});
    /// Without a name, all of them.
    void CancelCalls(std::string_view name = {});

    /// Contacts reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnControllerHit(const ControllerHit&) {}

    /// The window has gained or lost the focus.
    virtual void OnFocus(bool /*focused*/) {}
    /// The run is about to end.
    virtual void OnQuit() {}

protected:
    /// Once, before the component's first step of any kind.
    virtual void OnStart() {}

private:
    friend class FrameLists;
    friend class Scheduler;

    /// Override the steps that you need. These defaults take the component off that step's list, which is why an
    /// idle object costs a frame nothing.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnImmediateDraw();

    void JoinFrame() final;
    void LeaveScene() final { StopAllRoutines(); }

    bool started_ = false;
    /// One bit for each frame list.
    std::uint8_t listed_ = 0;
    std::uint8_t uninterested_ = 0;
    std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace quarry
