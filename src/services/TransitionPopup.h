#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

// The opening of the hand-over to the partner game: a first popup, and on it a block that bursts into the rewards.

namespace quarry {

class Animator;

/// Opens the hand-over when it starts, if the partner game asks for it and has not had it yet.
class TransitionPopupManager : public Behaviour {
public:
    /// Hidden while the hand-over is open.
    std::vector<Handle<Object>> objectsToDisable;
    Handle<Object> firstTransitionCanvas;
    Handle<Object> mainTransitionCanvas;
    /// Optional.
    Handle<Object> musicPlayerThingy;

    void GetData();
    void ClosePopUp();
    void DisableObjects();
    /// Also puts the hand-over away.
    void EnableObjects();

private:
    void OnStart() override { GetData(); }
};

/// Switches from the first popup to the reward screen.
class TransitionAnimationsManager2 : public Behaviour {
public:
    Handle<Object> etherObject;
    /// The reward screen.
    Handle<Object> transitionCanvas;
    /// The first popup.
    Handle<Object> parentCanvas;

    void ShowEther() { etherObject->SetActive(true); }
    void ShowRewards();

private:
    void OnStart() override;
};

/// Bobs until it is tapped or has waited long enough, then bursts and brings up the rewards.
class EtherBlock : public Behaviour, public ColliderPressHandler {
public:
    /// Its fall.
    Handle<Animator> animator;
    Handle<TransitionAnimationsManager2> transitionAnimations;
    /// The visible block.
    Handle<Object> etherParent;
    Handle<Object> etherParticles;
    float timeToWaitForRewards = 0;

    /// World heights, and units a second.
    float maxY = 1;
    float minY = -1;
    float Yspeed = 1;

    bool rewardsShown = false;

    void AfterFalling();
    void AfterFalling2();
    void ShowEtherParticles();
    void ShowRewardPanel();

    void OnColliderPressed() override { ShowEtherParticles(); }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    bool runFloat_ = false;
    bool goUp_ = true;
    float yValue_ = 0;
};

}  // namespace quarry
