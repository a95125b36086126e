/*
 * Plays the game with random input for a given number of played seconds. Each round rolls for one
 * action, such as a tap, a drag, a look, a key press or a key toggled up or down, then lets a
 * random number of frames pass. Toggled keys stay down between rounds and are remembered in a set,
 * which is what lets a later round release them. When the game quits, it is restarted and play
 * goes on until the time is up.
 */
#include <array>
#include <set>

#include "engine/input/InputFeed.h"
#include "engine/scene/Application.h"
#include "engine/ui/Inspect.h"
#include "playtest/Command.h"

namespace quarry::playtest {
namespace {

/// Plays at random. It favours the controls on the screen and the keys that move and fire, so that it gets somewhere.
class Monkey {
public:
    explicit Monkey(Session& session) : session_(session), random_(session.random) {}

    void Play(float seconds) {
        // Elapsed counts played frames over all runs, so a restart does not start the time afresh.
        const double end = session_.Elapsed() + seconds;
        while (session_.Elapsed() < end) {
            Act();
            session_.Frames(random_.Int(1, kLongestPauseFrames));
            if (!session_.HasQuit()) continue;
            // The set is emptied without any KeyUp, so the next toggle of such a key sends
            // KeyDown.
            held_.clear();
            session_.Restart();
        }
        // Without this, keys still toggled down would stay down for the commands that follow.
        for (Key key : held_) InputFeed::KeyUp(key);
    }

private:
    static constexpr int kLongestPauseFrames = 20;
    static constexpr float kLongestSweep = 200;
    // W stands here twice, to be picked more often than the others.
    static constexpr std::array kKeysWorthHolding = {Key::W, Key::A,     Key::S,      Key::D,     Key::F,
                                                     Key::W, Key::Shift, Key::Mouse2, Key::Space, Key::C};

    void Act() {
        const Gestures& hands = session_.hands;
        // The limits below add up: a roll of 45 passes 35 and 40 and falls under 48, so it drags,
        // and dragging gets 8 rolls in 100.
        const int percent = random_.Int(0, 100);
        if (percent < 35) return hands.Tap(AnyControl());
        if (percent < 40) return hands.Tap(Anywhere());
        if (percent < 48) return DragSomething();
        if (percent < 68) return Toggle(random_.Pick(kKeysWorthHolding));
        if (percent < 82) return hands.Look(Sweep());
        if (percent < 96) return hands.Press(static_cast<Key>(random_.Int(0, kKeyCount)));
        hands.Press(percent < 98 ? Key::Escape : Key::Back);
    }

    void DragSomething() {
        const Vec2 from = AnyControl();
        session_.hands.Drag(from, Sweep());
    }

    void Toggle(Key key) {
        if (held_.erase(key)) return InputFeed::KeyUp(key);
        held_.insert(key);
        InputFeed::KeyDown(key);
    }

    Vec2 AnyControl() {
        const std::vector<Vec2> controls = Inspect::TapPoints();
        // A screen may have nothing to tap, and then there is no list to pick from.
        return controls.empty() ? Anywhere() : random_.Pick(controls);
    }
    Vec2 Anywhere() { return Vec2{random_.Real(), random_.Real()} * Application::ScreenSize(); }
    Vec2 Sweep() { return random_.InsideUnitCircle() * kLongestSweep; }

    Session& session_;
    RandomStream& random_;
    std::set<Key> held_;
};

const Command kMonkey(
    "monkey S", [](Session& session, Arguments& arguments) { Monkey(session).Play(arguments.Seconds()); },
    Command::AfterQuit::Works);

}  // namespace
}  // namespace quarry::playtest
