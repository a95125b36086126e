/*
 * Lets components be read, changed and called by name, and keeps their failures from ending the
 * frame. `BoundCall` runs its operation inside `Guarded`, which turns an exception into a line in
 * the log. Each distinct line is written once, so a step that fails every frame does not flood it.
 */
#include "engine/scene/Component.h"

#include <set>

#include "engine/base/RunStatic.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace quarry {

namespace {

bool IsActive(Component& self) {
    return self.object().Active();
}

void SetActive(Component& self, bool active) {
    self.object().SetActive(active);
}

Vec3 PositionOf(Component& self) {
    return self.transform().Position();
}

void SetPosition(Component& self, Vec3 position) {
    self.transform().SetPosition(position);
}

Vec3 AnglesOf(Component& self) {
    return self.transform().Angles();
}

void SetAngles(Component& self, Vec3 angles) {
    self.transform().SetAngles(angles);
}

RunStatic<std::set<std::string>> reportedFailures;

}  // namespace

REFLECT(Component, PROPERTY(enabled, Enabled, SetEnabled), STATE_AS(active, IsActive, SetActive),
        STATE_AS(position, PositionOf, SetPosition), STATE_AS(angles, AnglesOf, SetAngles), OPERATIONS(SetEnabled));

void Component::SetEnabled(bool enabled) {
    // Reconciles only on a real change, and only once the component is created; before that just
    // the flag is stored.
    if (std::exchange(enabled_, enabled) != enabled && created_) Run::Get<World>().Reconcile(*this);
}

void Guarded(const Entity& callee, std::string_view call, FunctionRef<void()> body) {
    try {
        body();
    } catch (const std::exception& failure) {
        const auto* component = dynamic_cast<const Component*>(&callee);
        // The cast is unchecked, so a callee that is not a `Component` has to be an `Object`.
        const Object& object = component ? component->object() : static_cast<const Object&>(callee);
        const std::string report =
            fmt::format("{}.{} on \"{}\": {}", callee.Class().name, call, object.Name(), failure.what());
        if (reportedFailures->insert(report).second) Log::Write(Log::Level::Error, report);
    }
}

void BoundCall::operator()(const Value& offered) const {
    if (!target) return;
    Entity& receiver = *target;
    Guarded(receiver, operation, [&] {
        // Without arguments of its own, the call first offers the event's value. If the operation
        // does not take it, the next attempt passes none, so an operation without parameters can
        // answer such an event too.
        if (arguments.empty() && offered.Holds() != Value::Kind::None && TryCall(receiver, operation, {&offered, 1}))
            return;
        if (!TryCall(receiver, operation, arguments))
            throw ByNameError("it takes other arguments than the event gives");
    });
}

}  // namespace quarry
