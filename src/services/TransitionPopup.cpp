/*
 * Opens the hand-over in two stages. TransitionPopupManager asks at its start whether one is due,
 * then hides the configured objects and shows the first popup. EtherBlock floats until a press or
 * its timer sets off the burst, after which TransitionAnimationsManager2 swaps that popup for the
 * reward screen. ClosePopUp brings the hidden objects back.
 */
#include "services/TransitionPopup.h"

#include "core/Data.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "services/ServerText.h"
#include "services/TransitionSaveSystem.h"

namespace quarry {
namespace {

constexpr float kBurstSeconds = 1.5f;

}  // namespace

REFLECT(TransitionPopupManager,
        CONFIGURED(objectsToDisable, firstTransitionCanvas, mainTransitionCanvas, musicPlayerThingy),
        OPERATIONS(GetData, ClosePopUp, DisableObjects, EnableObjects));
REFLECT(TransitionAnimationsManager2, CONFIGURED(etherObject, transitionCanvas, parentCanvas),
        OPERATIONS(ShowEther, ShowRewards));
REFLECT(EtherBlock,
        CONFIGURED(animator, transitionAnimations, etherParent, etherParticles, timeToWaitForRewards, maxY, minY,
                   Yspeed),
        STATE(rewardsShown), OPERATIONS(AfterFalling, AfterFalling2, ShowEtherParticles, ShowRewardPanel));

void TransitionPopupManager::GetData() {
    const std::string reply = TransitionSaveSystem::GetGame();
    Log::Info("{}", reply);
    // An empty reply, as GetGame gives without the plugin, is no flag and counts as false. The
    // stored key is the one that SaveFinishedGame sets, so a recorded hand-over stays closed even
    // if the reply is still true.
    if (!ServerText::AsFlag(reply).value_or(false) || Data::GetBool(StoredKey::kTransitionFinished)) {
        Log::Info("JUEGO NO TERMINADO");
        return;
    }
    DisableObjects();
    firstTransitionCanvas->SetActive(true);
    if (musicPlayerThingy) musicPlayerThingy->SetActive(true);
    Analytics::Send("Transition_FirstPopUp_Opened");
}

void TransitionPopupManager::ClosePopUp() {
    Analytics::Send("Transition_PopUp_Closed");
    EnableObjects();
}

void TransitionPopupManager::DisableObjects() {
    for (const Handle<Object>& other : objectsToDisable) other->SetActive(false);
}

void TransitionPopupManager::EnableObjects() {
    for (const Handle<Object>& other : objectsToDisable) other->SetActive(true);
    // Runs after the loop above, so an object in both groups ends up hidden. The check lets the
    // optional music player be missing.
    for (const Handle<Object>& own : {firstTransitionCanvas, mainTransitionCanvas, musicPlayerThingy}) {
        if (own) own->SetActive(false);
    }
}

void TransitionAnimationsManager2::OnStart() {
    const auto shell = UIManager::Instance();
    if (shell && shell->m_PowerUpCanvas) shell->m_PowerUpCanvas->SetActive(false);
}

void TransitionAnimationsManager2::ShowRewards() {
    parentCanvas->SetActive(false);
    transitionCanvas->SetActive(true);
}

void EtherBlock::OnStart() {
    AfterFalling();
    // A press may come first; this call still arrives, and ShowEtherParticles then ignores it.
    CallLater(timeToWaitForRewards, [this] {
        if (Running()) ShowEtherParticles();
    });
}

void EtherBlock::AfterFalling() {
    Log::Info("after falling");
    runFloat_ = true;
}

void EtherBlock::AfterFalling2() {
    animator->SetEnabled(false);
}

// Moves the block between minY and maxY, leaving x and z alone. The height starts from yValue_,
// which is 0, and not from where the block was placed. With the default values it reaches 1 after
// one second and then takes two seconds down to -1.
void EtherBlock::OnPhysicsStep() {
    if (!runFloat_) return;
    const float target = goUp_ ? maxY : minY;
    yValue_ = MoveTowards(yValue_, target, Yspeed * Time::Delta());
    // The exact comparison works because MoveTowards stops on the target instead of passing it.
    if (yValue_ == target) goUp_ = !goUp_;

    const Vec3 position = transform().Position();
    transform().SetPosition({position.x, yValue_, position.z});
}

void EtherBlock::ShowEtherParticles() {
    // Sets the flag and tests its old value in one step, so that press and timer together cause
    // only one burst and one ShowRewardPanel call.
    if (std::exchange(rewardsShown, true)) return;
    etherParticles->SetActive(true);
    etherParent->SetActive(false);
    CallLater(kBurstSeconds, [this] { ShowRewardPanel(); });
}

void EtherBlock::ShowRewardPanel() {
    transitionAnimations->ShowRewards();
    Analytics::Send("Transition_FirstPopUp_Closed");
    // Only now does the block's own object go; until then just etherParent is hidden, while the
    // burst plays.
    object().SetActive(false);
}

}  // namespace quarry
