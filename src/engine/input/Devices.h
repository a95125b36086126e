#pragma once

#include <array>
#include <deque>
#include <span>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Switch.h"

namespace quarry {

/// Keys, mouse, fingers and gamepad as one frame sees them, and the events that wait for the next.
class Devices {
public:
    struct KeyChange {
        Key key;
        bool held;
    };
    struct PointerMove {
        int id;
        Vec2 position;
    };
    struct FingerDown {
        int id;
        Vec2 position;
    };
    struct FingerUp {
        int id;
    };
    struct MouseMotion {
        Vec2 pixels;
        float notches = 0;
    };
    struct PadMove {
        PadAxis axis;
        float value;
    };
    using Event = std::variant<KeyChange, PointerMove, FingerDown, FingerUp, MouseMotion, PadMove>;

    explicit Devices(bool mouseIsFinger) : mouseIsFinger_(mouseIsFinger) {}

    void Queue(Event event) { queue_.push_back(event); }
    /// At the next frame, in place of the events queued so far.
    void ReleaseAll();

    void BeginFrame(bool timeRuns, bool captured);
    void BeginStep();

    const Switch& operator[](Key key) const { return keys_[static_cast<int>(key)]; }
    float operator[](PadAxis axis) const { return pad_[static_cast<int>(axis)]; }
    const MouseMotion& Motion() const { return motion_; }
    Vec2 MousePosition() const { return mouse_.position; }
    std::span<const Pointer> Pointers() const { return pointers_; }
    std::span<const Pointer> Touches() const { return Pointers().first(touchCount_); }

private:
    /// Each returns false, having done nothing, when the event has to wait for the next frame.
    bool Apply(const KeyChange& event);
    bool Apply(const PointerMove& event);
    bool Apply(const FingerDown& event);
    bool Apply(const FingerUp& event);
    bool Apply(const MouseMotion& event);
    bool Apply(const PadMove& event);

    void AgePointers();
    void Capture(bool captured);
    void LetGo();
    void ListPointers();
    Pointer* FindPointer(int id);
    Switch& At(Key key) { return keys_[static_cast<int>(key)]; }

    bool mouseIsFinger_;
    bool captured_ = false;
    bool releaseAll_ = false;
    std::deque<Event> queue_;

    std::array<Switch, kKeyCount> keys_;
    std::array<float, kPadAxisCount> pad_{};
    /// Chosen when Escape goes down, so that the release of a press that paused the game is no back key.
    std::optional<Key> escapeMeans_;
    MouseMotion motion_;
    Pointer mouse_;
    std::vector<Pointer> fingers_;

    std::vector<Pointer> pointers_;
    std::size_t touchCount_ = 0;
};

}  // namespace quarry
