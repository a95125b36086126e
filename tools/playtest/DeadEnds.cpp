/*
 * Notices when the game is stuck, and steers it back to the main menu. DeadEnds has the session
 * call Look, which keeps in lasted_ how long each of kPassingStates has held, under the same
 * index. FindTheWayHome taps and presses the back key until IsHome holds. Both give up through
 * Fail, whose message tells the time, the scene and the visible labels.
 */
#include "playtest/DeadEnds.h"

#include <algorithm>
#include <map>

#include "core/BackButton.h"
#include "core/SceneManagement.h"
#include "core/UIButton.h"
#include "core/UILoading.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "level/PointSystemManager.h"
#include "menus/UIMenu.h"
#include "player/FPSPlayer.h"
#include "playtest/Arguments.h"

namespace quarry::playtest {
namespace {

constexpr int kFramesBetweenLooks = 30;

bool NoPopup() {
    return !BackButton::TopPopup();
}

/// These take no input, and move on by themselves.
bool IsShowing() {
    return SceneManagement::Index() == 0 || Scenes::ActiveName() == SceneName::kCinematic;
}

struct PassingState {
    const char* description;
    int mostSeconds;
    bool (*holds)();
};

constexpr PassingState kPassingStates[] = {
    {"time stands still without a popup", 1, [] { return Time::Scale() == 0 && NoPopup(); }},
    {"time is stopped or slow outside play", 1, [] { return Time::Scale() != 1 && !FindFirst<FPSPlayer>(); }},
    {"the loading popup stays", 5, [] { return bool(FindFirst<UILoading>()); }},
    {"the splash or the comic does not end", 30, IsShowing},
    {"nothing can be tapped", 5,
     [] { return !IsShowing() && !Input::MouseCaptured() && Inspect::TapPoints().empty(); }},
    {"the mouse is captured outside play", 1, [] { return Input::MouseCaptured() && !FindFirst<FPSPlayer>(); }},
    {"the mouse is captured under a popup", 1, [] { return Input::MouseCaptured() && !NoPopup(); }},
    {"the player lies dead", 6, [] { return NoPopup() && FindFirst<FPSPlayer>() && !FindFirst<FPSPlayer>()->Alive(); }},
    {"a won level shows no results", 10,
     [] { return NoPopup() && SceneManagement::IsLevel() && PointSystemManager::LevelHasEnded(); }},
};

[[noreturn]] void Fail(const Session& session, std::string_view problem) {
    std::string labels;
    for (const std::string& label : Inspect::VisibleLabels()) labels += fmt::format(" \"{}\"", label.substr(0, 30));
    throw Failure("after {:.1f} s, in {}, {}; the screen shows{}", session.Elapsed(), Scenes::ActiveName(), problem,
                  labels);
}

bool IsHome() {
    // The menu is looked up before its button is used. The button must also have a point that a
    // press reaches, so a menu that is still covered does not count as home.
    return Scenes::ActiveName() == SceneName::kMenu && NoPopup() && Time::Scale() == 1 && FindFirst<UIMenu>() &&
           Inspect::TapPoint(FindFirst<UIMenu>()->playButton->object());
}

}  // namespace

// The watch is the last member, so it starts after the fields that Look uses are ready, and ends
// before they are destroyed.
DeadEnds::DeadEnds(Session& session)
    : session_(session), lasted_(std::size(kPassingStates)), watch_(session, [this] { Look(); }) {}

void DeadEnds::Look() {
    if (Time::FrameCount() % kFramesBetweenLooks != 0) return;
    for (std::size_t i = 0; i < lasted_.size(); ++i) {
        const PassingState& state = kPassingStates[i];
        // A state counts as lasting from one look to the next, so a break between two looks goes
        // unnoticed. A look that does not find it starts the count again.
        lasted_[i] = state.holds() ? lasted_[i] + kFramesBetweenLooks : 0;
        // The limit itself is still allowed. At 60 frames a second, a limit of 1 s would let 30
        // and 60 pass and throw at 90.
        if (lasted_[i] > state.mostSeconds * Session::kFramesPerSecond) Fail(session_, state.description);
    }
}

void FindTheWayHome(Session& session) {
    constexpr int kMostSteps = 200;
    // Always taking the way that was tried least leads out of any maze. An empty place stands for the back key.
    std::map<std::string, int> tries;
    const auto triesOf = [&](std::optional<Vec2> place) -> int& {
        // Dividing by 40 and rounding lets a button that shifts slightly usually keep its count.
        // The point (410, 95) becomes "10 2".
        const std::string way = place ? fmt::format("{:.0f} {:.0f}", place->x / 40, place->y / 40) : "back";
        return tries[Scenes::ActiveName() + way];
    };

    for (int step = 0; !IsHome(); ++step) {
        if (step == kMostSteps || session.HasQuit()) Fail(session, "there is no way back to the menu");

        std::vector<std::optional<Vec2>> ways;
        const bool backWouldQuit = Scenes::ActiveName() == SceneName::kMenu && NoPopup();
        if (!backWouldQuit) ways.emplace_back();
        // Under a popup the back key is the only way offered.
        if (NoPopup()) std::ranges::copy(Inspect::TapPoints(), std::back_inserter(ways));

        if (!ways.empty()) {
            // The first of equally tried ways wins, so the back key goes before the taps when it
            // is offered.
            const std::optional<Vec2> way = *std::ranges::min_element(ways, {}, triesOf);
            // Counted before the input, which may change the scene and with it the key in the map.
            // Closing popups is not counted, or it would make the back key look overused in this
            // scene.
            if (NoPopup()) ++triesOf(way);
            way ? session.hands.Tap(*way) : session.hands.Press(Key::Back);
        }
        // Also runs when there was no way to try, which gives the screen time to change.
        session.Wait(0.7f);
    }
}

}  // namespace quarry::playtest
