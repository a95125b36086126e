/*
 * Applies queued device events to keys, pointers and pad at the start of a frame. BeginFrame first
 * ages the state of the frame before, then takes events in order until one has to wait. That one
 * stays at the front and holds back all behind it, so their order survives. The list of pointers
 * is rebuilt last, from the result.
 */
#include "engine/input/Devices.h"

#include <algorithm>
#include <utility>

namespace quarry {
namespace {

using Phase = Pointer::Phase;

bool HasEnded(const Pointer& pointer) {
    return pointer.phase == Phase::Released || pointer.phase == Phase::Cancelled;
}

/// It went down or up in this frame, and must stay where that happened.
bool IsPinned(const Pointer& pointer) {
    return pointer.phase == Phase::Pressed || HasEnded(pointer);
}

// Returns false if the pointer already went down or up in this frame, so that each change is
// visible for a frame of its own. Asking for the state it is in succeeds without a change.
bool SetDown(Pointer& pointer, bool down) {
    if (pointer.IsDown() == down) return true;
    if (IsPinned(pointer)) return false;
    pointer.phase = down ? Phase::Pressed : Phase::Released;
    return true;
}

void Cancel(Pointer& pointer) {
    if (pointer.IsDown()) pointer.phase = Phase::Cancelled;
}

void Age(Pointer& pointer) {
    pointer.phase = pointer.IsDown() ? Phase::Held : Phase::Hovering;
    pointer.delta = {};
}

bool IsMouseButton(Key key) {
    return key >= Key::Mouse1 && key <= Key::Mouse3;
}

}  // namespace

void Devices::ReleaseAll() {
    // What was queued before must not press anything again after the release. Events queued from
    // now on are applied after it.
    queue_.clear();
    releaseAll_ = true;
}

void Devices::BeginFrame(bool timeRuns, bool captured) {
    for (Switch& key : keys_) key.BeginFrame(timeRuns);
    motion_ = {};
    AgePointers();
    Capture(captured);
    // Comes after the ageing, which would otherwise turn Cancelled into Hovering, or drop the
    // finger, before anyone saw it.
    if (std::exchange(releaseAll_, false)) LetGo();

    // Down, up and down of one key, queued together, take three frames.
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue_.empty() && std::visit(apply, queue_.front())) queue_.pop_front();
    ListPointers();
}

void Devices::BeginStep() {
    for (Switch& key : keys_) key.BeginStep();
}

void Devices::AgePointers() {
    std::erase_if(fingers_, HasEnded);
    for (Pointer& finger : fingers_) Age(finger);
    Age(mouse_);
}

void Devices::Capture(bool captured) {
    captured_ = captured;
    if (!captured || !mouse_.IsDown()) return;
    // The click that closed a menu must not go on to fire.
    Cancel(mouse_);
    At(Key::Mouse1).Set(false);
}

void Devices::LetGo() {
    for (Switch& key : keys_) key.Set(false);
    escapeMeans_.reset();
    pad_ = {};
    Cancel(mouse_);
    for (Pointer& finger : fingers_) Cancel(finger);
}

// Fingers come first and the mouse last, so that the touches are the first touchCount_ entries. A
// mouse that was just released or cancelled is still listed for that frame.
void Devices::ListPointers() {
    pointers_ = fingers_;
    const bool mouseInUse = mouse_.phase != Phase::Hovering;
    if (mouseInUse || !(mouseIsFinger_ || captured_)) pointers_.push_back(mouse_);
    touchCount_ = mouseIsFinger_ ? pointers_.size() : fingers_.size();
}

Pointer* Devices::FindPointer(int id) {
    if (id == Pointer::kMouse) return &mouse_;
    const auto found = std::ranges::find(fingers_, id, &Pointer::id);
    return found == fingers_.end() ? nullptr : &*found;
}

bool Devices::Apply(const KeyChange& event) {
    if (event.key == Key::Escape) {
        const Key meaning = escapeMeans_.value_or(captured_ ? Key::Pause : Key::Back);
        // If the event has to wait, escapeMeans_ stays as it was and the meaning is worked out
        // again next frame.
        if (!Apply(KeyChange{meaning, event.held})) return false;
        escapeMeans_ = event.held ? std::optional(meaning) : std::nullopt;
        return true;
    }

    Switch& key = At(event.key);
    if (key.ChangedInFrame() && key.Held() != event.held) return false;
    // The last check that can refuse, so a refusal leaves the key untouched. While captured, the
    // button is a key only and presses no pointer.
    if (event.key == Key::Mouse1 && !captured_ && !SetDown(mouse_, event.held)) return false;
    if (!(mouseIsFinger_ && IsMouseButton(event.key))) key.Set(event.held);
    return true;
}

bool Devices::Apply(const PointerMove& event) {
    Pointer* pointer = FindPointer(event.id);
    // A move of a finger that is gone is dropped, not kept waiting, as it would block the queue
    // for good.
    if (!pointer || (pointer == &mouse_ && captured_)) return true;
    if (IsPinned(*pointer)) return false;
    pointer->delta += event.position - pointer->position;
    pointer->position = event.position;
    return true;
}

bool Devices::Apply(const FingerDown& event) {
    // A second press of a finger that is down is dropped. If the finger was lifted in this frame,
    // the press waits until AgePointers has removed it.
    if (const Pointer* finger = FindPointer(event.id)) return finger->IsDown();
    fingers_.push_back({.id = event.id, .phase = Phase::Pressed, .position = event.position});
    return true;
}

bool Devices::Apply(const FingerUp& event) {
    Pointer* finger = FindPointer(event.id);
    return !finger || SetDown(*finger, false);
}

bool Devices::Apply(const MouseMotion& event) {
    if (captured_) motion_.pixels += event.pixels;
    motion_.notches += event.notches;
    return true;
}

bool Devices::Apply(const PadMove& event) {
    pad_[static_cast<int>(event.axis)] = Clamp(event.value, -1, 1);
    return true;
}

}  // namespace quarry
