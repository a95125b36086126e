/*
 * Draws two toolbars, one for the set and one for the list in it, and below them a button for each
 * clip. A click writes the clip's number into the list's animator parameter. The physics step
 * watches the animator: it withdraws the requests on the way back to idle, and on arrival has the
 * character returned to its marker.
 */
#include "brawler/ControlsAnimListUI.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/Gui.h"

namespace quarry {

REFLECT(ClipList, CONFIGURED(label, parameter, clips));
REFLECT(ClipListSet, CONFIGURED(label, toolbarWidth, lists));
REFLECT(ControlsAnimListUI, CONFIGURED(character, characterMarker, sets),
        STATE(mainToolbar, subsetToolbar, scrollViewVector), OPERATIONS(ResetPosition));

namespace {

constexpr std::string_view kIdle = "Base Layer.Idle";
constexpr int kNoClip = -1;
constexpr float kRowHeight = 20;

/// Draws a row of the entries' labels and returns the chosen entry, or null when `chosen` names none.
template <class Entry>
const Entry* Choose(const Rect& rect, int& chosen, const std::vector<Entry>& entries) {
    std::vector<std::string> labels;
    for (const Entry& entry : entries) labels.push_back(entry.label);
    chosen = Gui::Toolbar(rect, chosen, labels);
    // The index outlives a change of set, so it can lie past the end: index 3 in a set of two
    // lists gives null, and no clips are drawn until another list is chosen.
    return chosen >= 0 && chosen < std::ssize(entries) ? &entries[chosen] : nullptr;
}

}  // namespace

void ControlsAnimListUI::OnCreate() {
    animController_ = character->Get<Animator>();
}

void ControlsAnimListUI::OnImmediateDraw() {
    const ClipListSet* set = Choose({10, 10, 400, kRowHeight}, mainToolbar, sets);
    if (!set) return;
    const ClipList* list = Choose({10, 30, set->toolbarWidth, kRowHeight}, subsetToolbar, set->lists);
    if (!list) return;
    const float height = std::min(500.f, Application::ScreenSize().y - 60);  // ends 10 pixels above a short screen
    scrollViewVector = Gui::ScrollView({10, 50, 350, height}, scrollViewVector, {330, 1400}, [&] { DrawClips(*list); });
}

// Rows are 20 pixels high, so the third button starts at 40 and the view's 1400 pixels hold 70
// rows.
void ControlsAnimListUI::DrawClips(const ClipList& list) {
    for (int i = 0; i < std::ssize(list.clips); ++i) {
        if (Gui::Button({10, kRowHeight * i, 300, kRowHeight}, list.clips[i])) {
            // Numbers start at 1: clicking the first clip sends 1.
            animController_->SetInteger(list.parameter, i + 1);
        }
    }
}

void ControlsAnimListUI::OnPhysicsStep() {
    // Reads and clears the request at once, so one call moves the character once.
    if (std::exchange(isResettingPosition_, false)) {
        const Transform& marker = characterMarker->transform();
        character->transform().SetPose(marker.Position(), marker.Rotation());
    }
    // Looks at the state being entered, so the parameters are reset before idle is current and the
    // same clip is not asked for again.
    if (animController_->NextState().IsName(kIdle)) ClearRequests();

    const AnimatorStateInfo state = animController_->CurrentState();
    if (state.IsName(kIdle)) {
        animController_->SetBool("Idle", false);
        // True only in the step that arrives in idle. The move was already handled above, so it
        // happens in the next step.
        if (!lastState_.IsName(kIdle)) ResetPosition();
    }
    lastState_ = state;
}

void ControlsAnimListUI::ClearRequests() {
    for (const ClipListSet& set : sets) {
        for (const ClipList& list : set.lists) animController_->SetInteger(list.parameter, kNoClip);
    }
}

}  // namespace quarry
