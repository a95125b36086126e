/*
 * Merges keys, pad, mouse and on-screen controls into the named buttons and axes of input.yaml.
 * Once a frame it updates the devices, then the buttons and eased axes that are computed from
 * them. Axis values are put together when they are read, so a virtual axis counts at once. Before
 * each physics step only the switches start anew.
 */
#include "engine/input/InputSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/Content.h"
#include "engine/scene/Time.h"

namespace quarry {
namespace {

constexpr const char* kBindingsFile = "input.yaml";

// The reference points into the map and stays good when other names are added, as std::map doesn't
// move its entries.
template <class Map>
const auto& Lookup(const Map& named, std::string_view name, std::string_view kind) {
    const auto found = named.find(name);
    if (found == named.end()) throw std::invalid_argument(fmt::format("no {} '{}' in {}", kind, name, kBindingsFile));
    return found->second;
}

}  // namespace

InputSystem::InputSystem() : devices(Run::Current().Options().touch) {
    // Without the file the run starts with no names, and on-screen controls can still register
    // theirs.
    const Node bindings = Node::Parse(Content::ReadFile(kBindingsFile).value_or("{}"), kBindingsFile);
    bindings.AllowOnly({"buttons", "axes"});
    for (const auto& [name, keys] : bindings["buttons"].Entries()) buttons_[name.Text()].keys = ReadKeys(keys);
    for (const auto& [name, axis] : bindings["axes"].Entries()) axes_[name.Text()].binding = ReadAxisBinding(axis);
}

void InputSystem::OnStage(Stage stage) {
    if (stage == Stage::Input) BeginFrame();
    if (stage == Stage::BeginPhysicsStep) BeginStep();
}

void InputSystem::BeginFrame() {
    const bool focused = Run::Current().HasFocus();
    // The exchange stores the new focus and returns the old one, so this fires only in the frame
    // that finds the focus lost. It must precede devices.BeginFrame, which carries out the
    // release.
    if (std::exchange(focused_, focused) && !focused) ReleaseAll();

    const bool timeRuns = Time::Scale() > 0;
    devices.BeginFrame(timeRuns, Input::MouseCaptured());
    for (auto& [name, button] : buttons_) {
        button.state.BeginFrame(timeRuns);
        Refresh(button);
    }
    for (auto& [name, axis] : axes_) {
        // On a mouse axis the on-screen value is motion, which would go on turning the view if it
        // outlived its frame.
        if (axis.binding.mouse) axis.onScreen = 0;
        Ease(axis);
    }
}

void InputSystem::BeginStep() {
    devices.BeginStep();
    for (auto& [name, button] : buttons_) button.state.BeginStep();
}

void InputSystem::ReleaseAll() {
    devices.ReleaseAll();
    // The switches follow in the same frame, when BeginFrame refreshes them.
    for (auto& [name, button] : buttons_) button.onScreen = false;
    for (auto& [name, axis] : axes_) axis.onScreen = axis.easedKeys = 0;
}

const Switch& InputSystem::Button(std::string_view name) const {
    return Lookup(buttons_, name, "button").state;
}

void InputSystem::SetVirtualButton(std::string_view name, bool held) {
    NamedButton& button = buttons_[std::string(name)];
    button.onScreen = held;
    Refresh(button);
}

// Letting go of the on-screen button doesn't release it while a bound key is still held, and the
// other way round.
void InputSystem::Refresh(NamedButton& button) const {
    button.state.Set(button.onScreen || AnyHeld(button.keys));
}

float InputSystem::RawAxis(std::string_view name) const {
    const NamedAxis& axis = Lookup(axes_, name, "axis");
    return Merge(axis, KeysOf(axis.binding));
}

float InputSystem::SmoothedAxis(std::string_view name) const {
    const NamedAxis& axis = Lookup(axes_, name, "axis");
    return Merge(axis, axis.easedKeys);
}

void InputSystem::SetVirtualAxis(std::string_view name, float value) {
    axes_[std::string(name)].onScreen = value;
}

// With an easing of 4 and a frame of 0.05 seconds the step is 0.2, so a key takes five frames from
// 0 to 1. Turning from 0.6 towards -1 starts at 0 and gives -0.2 in that frame. Without easing the
// step is infinite and the target is reached at once.
void InputSystem::Ease(NamedAxis& axis) const {
    const float target = KeysOf(axis.binding);
    if (target * axis.easedKeys < 0) axis.easedKeys = 0;  // turning round does not first coast to a halt
    const float step = axis.binding.easing > 0 ? axis.binding.easing * Time::RealDelta() : kInfinity;
    axis.easedKeys = MoveTowards(axis.easedKeys, target, step);
}

bool InputSystem::AnyHeld(const std::vector<Key>& keys) const {
    return std::ranges::any_of(keys, [&](Key key) { return devices[key].Held(); });
}

// Several keys on one side count once, and both sides together give 0.
float InputSystem::KeysOf(const AxisBinding& binding) const {
    return static_cast<float>(AnyHeld(binding.positive) - AnyHeld(binding.negative));
}

float InputSystem::PadOf(const AxisBinding& binding) const {
    if (!binding.pad) return 0;
    const float value = devices[*binding.pad];
    // Stretches what lies beyond the dead zone over the full range, so the value doesn't jump at
    // its edge: with a dead zone of 0.2, -0.6 gives -0.5.
    return Sign(value) * InverseLerp(binding.deadZone, 1, std::abs(value));
}

float InputSystem::MouseOf(const AxisBinding& binding) const {
    const auto& [pixels, notches] = devices.Motion();
    // Needs a binding with a mouse axis, which Merge checks before the call.
    const MouseAxis axis = *binding.mouse;
    return binding.scale * (axis == MouseAxis::X ? pixels.x : axis == MouseAxis::Y ? pixels.y : notches);
}

float InputSystem::Merge(const NamedAxis& axis, float keys) const {
    // Added up before clamping: a key at 1 and a stick at 0.5 give 1, and a key against a full
    // stick gives 0.
    const float deflection = keys + PadOf(axis.binding) + axis.onScreen;
    return axis.binding.mouse ? deflection + MouseOf(axis.binding) : Clamp(deflection, -1, 1);
}

}  // namespace quarry
