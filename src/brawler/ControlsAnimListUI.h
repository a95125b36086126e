#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// The clips that one integer parameter chooses among: 1 asks for the first, -1 for none.
struct ClipList {
    std::string label;
    std::string parameter;
    std::vector<std::string> clips;
};

struct ClipListSet {
    std::string label;
    /// Of the row of its lists, in pixels.
    float toolbarWidth = 400;
    std::vector<ClipList> lists;
};

/// Browses a character's clips: plays the one that is clicked, then puts the character back on its marker.
class ControlsAnimListUI : public Behaviour {
public:
    Handle<Object> character;
    Handle<Object> characterMarker;
    std::vector<ClipListSet> sets;

    /// The chosen list and the scroll position are kept when the set changes.
    int mainToolbar = 0;
    int subsetToolbar = 0;
    Vec2 scrollViewVector;

    /// Takes effect in the next physics step.
    void ResetPosition() { isResettingPosition_ = true; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnImmediateDraw() override;

    void DrawClips(const ClipList& list);
    void ClearRequests();

    Handle<Animator> animController_;
    AnimatorStateInfo lastState_;
    bool isResettingPosition_ = false;
};

}  // namespace quarry
