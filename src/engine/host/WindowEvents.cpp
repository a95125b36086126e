/*
 * Turns SDL's events into calls on the run, the window and the input queue. Deliver empties SDL's
 * queue, and OnEvent sends each event on by its type: quitting and focus go to the run, size
 * changes to the window, and device events to InputFeed, which queues them for the next frame.
 * Three tables translate SDL's codes into keys, and a code missing from its table is dropped.
 * Positions come from SDL counted from the top left and leave here as pixels from the bottom left.
 */
#include "engine/host/WindowEvents.h"

#include <SDL.h>

#include "engine/host/Window.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Run.h"

namespace quarry {
namespace {

using KeyTable = std::map<int, Key>;

// Scancodes name places on the keyboard, not letters, so a binding stays in the same place
// whatever the layout. Left and right modifiers share one key, as do both Enter keys.
const KeyTable kKeyboard = [] {
    KeyTable keys = {
        {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
        {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
        {SDL_SCANCODE_LALT, Key::Alt},      {SDL_SCANCODE_RALT, Key::Alt},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_PAUSE, Key::Pause},
        {SDL_SCANCODE_AC_BACK, Key::Back},
    };
    // Needs both enums to run without gaps over the row: the third code after firstCode gets the
    // third key after first.
    const auto addRow = [&](int firstCode, int lastCode, Key first) {
        for (int code = firstCode; code <= lastCode; ++code) {
            keys[code] = static_cast<Key>(static_cast<int>(first) + code - firstCode);
        }
    };
    addRow(SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A);
    // SDL numbers the 0 key after 9, so the row stops at 9 and 0 stands in the list above.
    addRow(SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1);
    addRow(SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1);
    return keys;
}();

// SDL counts the middle button as 2 and the right one as 3, while here the right one is Mouse2, so
// a plain offset would swap them.
const KeyTable kMouse = {
    {SDL_BUTTON_LEFT, Key::Mouse1},
    {SDL_BUTTON_RIGHT, Key::Mouse2},
    {SDL_BUTTON_MIDDLE, Key::Mouse3},
    {SDL_BUTTON_X1, Key::Back},
};

// Also the list of what OnPadRemoved lets go: a button added here is released there too.
const KeyTable kGamepad = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadSelect},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

void Feed(const KeyTable& table, int code, Uint8 state) {
    const auto found = table.find(code);
    if (found == table.end()) return;
    state == SDL_PRESSED ? InputFeed::KeyDown(found->second) : InputFeed::KeyUp(found->second);
}

// SDL's sticks count downwards as positive, so both Y axes are negated. A LeftY of -32768 becomes
// 32768 / 32767, just above 1, which Devices clamps. The float sign also keeps the division from
// being one of integers.
void OnPadAxis(const SDL_ControllerAxisEvent& event) {
    static_assert(SDL_CONTROLLER_AXIS_MAX == kPadAxisCount, "both list the axes in one order");
    const auto axis = static_cast<PadAxis>(event.axis);
    const float upwards = axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1 : 1;
    InputFeed::Pad(axis, upwards * event.value / SDL_JOYSTICK_AXIS_MAX);
}

// Keys and axes don't record which pad moved them, so all of them go back to rest, and nothing
// stays held by a pad that is gone.
void OnPadRemoved(SDL_JoystickID pad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    for (const auto& [code, key] : kGamepad) InputFeed::KeyUp(key);
    for (int axis = 0; axis < kPadAxisCount; ++axis) InputFeed::Pad(static_cast<PadAxis>(axis), 0);
}

}  // namespace

void WindowEvents::Deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    // Runs on each call, after the events, so that the run gets the size left by any fullscreen
    // switch or shrinking among them.
    run_.Resize(window_.Pixels());
}

void WindowEvents::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return run_.RequestQuit();  // SIGINT and SIGTERM arrive as this too
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) run_.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) run_.SetFocus(false);
            // SDL sends this for changes made by the program as well as by the user, unlike its
            // RESIZED event.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.KeepWithinLargest();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event);
        case SDL_MOUSEMOTION:
            // Both are queued because only Devices knows whether the mouse is captured in the
            // coming frame: it drops the position if so, and the motion's pixels if not.
            PointAt(event.motion.x, event.motion.y);
            return InputFeed::MouseBy({event.motion.xrel, -event.motion.yrel});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position must be queued before the button, since a press pins the pointer for
            // its frame and a later move would wait for the next one.
            PointAt(event.button.x, event.button.y);
            return Feed(kMouse, event.button.button, event.button.state);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event);
        // Here `which` is a device index, but on removal it is an instance id. SDL reports the
        // buttons and axes of a controller only once it is open.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: return OnPadRemoved(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return Feed(kGamepad, event.cbutton.button, event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return OnPadAxis(event.caxis);
        default: return;
    }
}

void WindowEvents::OnKey(const SDL_Event& event) {
    // A key held down sends repeats, which would flip fullscreen again and again.
    if (event.key.repeat) return;
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11) window_.ToggleFullscreen();
    Feed(kKeyboard, event.key.keysym.scancode, event.key.state);
}

void WindowEvents::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vec2 position = ToPixels({touch.x, touch.y});
    // The two indirect kinds are trackpads, whose fingers are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    if (event.type == SDL_FINGERDOWN) {
        // The counter goes up even if the finger is already known, which leaves gaps but no
        // duplicates. A fresh number for each touch keeps it apart from one lifted in the same
        // frame, even if the system reuses its id.
        const auto [finger, isNew] = fingers_.try_emplace(touch.fingerId, nextFinger_++);
        if (isNew) InputFeed::FingerDown(finger->second, position);
    } else if (const auto finger = fingers_.find(touch.fingerId); finger != fingers_.end()) {
        // A lift also carries a position, which has to go first because the release pins the
        // pointer.
        InputFeed::FingerTo(finger->second, position);
        if (event.type != SDL_FINGERUP) return;
        InputFeed::FingerUp(finger->second);
        fingers_.erase(finger);
    }
}

// In a window of 1920 by 1080 pixels, the share (0.25, 0.1) becomes (480, 972).
Vec2 WindowEvents::ToPixels(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * window_.Pixels();
}

// Dividing by the size in points cancels the screen's density: (200, 150) in 800 by 600 points is
// a share of (0.25, 0.25), which is (400, 900) in 1600 by 1200 pixels.
void WindowEvents::PointAt(int x, int y) const {
    InputFeed::MouseTo(ToPixels(Vec2(x, y) / window_.Points()));
}

}  // namespace quarry
