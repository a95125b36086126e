/*
 * Wraps each report from a device in an event and queues it on the current run's devices, so
 * nothing changes until the next frame begins.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputSystem.h"

namespace quarry::InputFeed {
namespace {

void Queue(Devices::Event event) {
    Run::Get<InputSystem>().devices.Queue(event);
}

}  // namespace

void KeyDown(Key key) {
    Queue(Devices::KeyChange{key, true});
}

void KeyUp(Key key) {
    Queue(Devices::KeyChange{key, false});
}

void MouseTo(Vec2 position) {
    Queue(Devices::PointerMove{Pointer::kMouse, position});
}

// Shares its event with Wheel: each leaves the other's part at zero, which adds nothing to the
// frame's motion.
void MouseBy(Vec2 motion) {
    Queue(Devices::MouseMotion{.pixels = motion});
}

void Wheel(float notches) {
    Queue(Devices::MouseMotion{.notches = notches});
}

void FingerDown(int finger, Vec2 position) {
    Queue(Devices::FingerDown{finger, position});
}

void FingerTo(int finger, Vec2 position) {
    Queue(Devices::PointerMove{finger, position});
}

void FingerUp(int finger) {
    Queue(Devices::FingerUp{finger});
}

void Pad(PadAxis axis, float value) {
    Queue(Devices::PadMove{axis, value});
}

}  // namespace quarry::InputFeed
