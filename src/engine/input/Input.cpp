/*
 * Answers the game's questions about input from the current run's InputSystem. Named buttons and
 * axes go through its merged values, while keys and pointers are read straight from its devices.
 * Whether a press counts depends on the caller: in a physics step it is measured by steps,
 * elsewhere by frames.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/input/MouseCapture.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/Time.h"

namespace quarry::Input {
namespace {

InputSystem& State() {
    return Run::Get<InputSystem>();
}

// If a frame runs two physics steps, a press shows in the first of them only, though outside the
// steps it counts for the whole frame.
const Switch::Edges& EdgesOf(const Switch& state) {
    return Time::InPhysicsStep() ? state.InStep() : state.InFrame();
}

}  // namespace

bool Held(std::string_view button) {
    return State().Button(button).Held();
}

bool Pressed(std::string_view button) {
    return EdgesOf(State().Button(button)).pressed;
}

bool Released(std::string_view button) {
    return EdgesOf(State().Button(button)).released;
}

float RawAxis(std::string_view axis) {
    return State().RawAxis(axis);
}

float Axis(std::string_view axis) {
    return State().SmoothedAxis(axis);
}

bool Held(Key key) {
    return State().devices[key].Held();
}

bool Pressed(Key key) {
    return EdgesOf(State().devices[key]).pressed;
}

bool Released(Key key) {
    return EdgesOf(State().devices[key]).released;
}

void SetVirtualAxis(std::string_view axis, float value) {
    State().SetVirtualAxis(axis, value);
}

void SetVirtualButton(std::string_view button, bool held) {
    State().SetVirtualButton(button, held);
}

std::span<const Pointer> Touches() {
    return State().devices.Touches();
}

std::span<const Pointer> Pointers() {
    return State().devices.Pointers();
}

Vec2 MousePosition() {
    return State().devices.MousePosition();
}

float Wheel() {
    return State().devices.Motion().notches;
}

// Worked out afresh on each call, while Devices keeps the answer it got at the start of the frame,
// so the two can differ until the next one.
bool MouseCaptured() {
    const Run& run = Run::Current();
    return !run.Options().touch && run.HasFocus() && Time::Scale() > 0 && !RunningComponents<MouseCapture>().empty();
}

}  // namespace quarry::Input
