/*
 * Teaches looking, walking, picking up a weapon and shooting through a state machine that OnFrame
 * runs. Each of these stages waits for the player's deed, changes the hints and the HUD and calls
 * NextStage, which restarts the stage clock. Once the enemies are dead, the earlier stages jump
 * straight to the end. FinishedTutorial, Skip and SkipWithBackButton share `left_`, so only the
 * first of them takes effect, and each restores the HUD through ForceEndTutorial.
 */
#include "menus/TutorialManager.h"

#include <algorithm>

#include "core/Data.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIGamePlay.h"
#include "core/UIInformationManager.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "enemies/Stats.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UISaveMe.h"
#include "menus/TutorialHints.h"
#include "player/FPSPlayer.h"
#include "player/Joystick.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

// Delay before the starting view is recorded. It must not exceed kReadingSeconds, because
// LookedAround reads that view without testing for it.
constexpr float kSettleSeconds = 2;
/// A hint stays at least this long.
constexpr float kReadingSeconds = 3;
constexpr float kTurnDegrees = 10;
constexpr float kTiltDegrees = 1.5f;
// Compared with a squared distance, so about 3.16 units from the start. Going 3 forward and 1
// sideways gives exactly 10 and is not enough; 3 and 2 give 13.
constexpr float kWalkSquared = 10;

// The HUD and the hints may be gone already when the scene or the run ends.
void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const Handle<Component>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

void Show(const std::vector<Handle<Object>>& objects, bool shown) {
    for (const auto& object : objects) Show(object, shown);
}

}  // namespace

REFLECT_ENUM(TutorialManager::TutorialStage, Look, Movement, Pickup, Shoot, Finished);
REFLECT(TutorialManager,
        CONFIGURED(OriginalDeactivate, enemies, TutorialCanvas, TutorialGun, LookTutorial, MovementTutorial,
                   GrabWeaponTutorial, ShootTutorial, EndTutorialObj),
        STATE(stage, finished, skipped, EnemiesDied),
        OPERATIONS(NextStage, FinishedTutorial, Skip, SkipWithBackButton, ForceEndTutorial));
REFLECT(UIEndTutorialAnimation, OPERATIONS(Ended));

void TutorialManager::OnCreate() {
    Locator::Add(this);
    // Sized before the listeners are added, since each of them writes to the flag at its own
    // index.
    beaten_.resize(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->onNoMoreHealth().Listen(this, [this, i] { beaten_[i] = true; });
    }
}

void TutorialManager::OnStart() {
    UI_ = Locator::Get<UIManager>();
    gameplay_ = Locator::Get<UIGamePlay>();
    player_ = Locator::Get<FPSPlayer>();
    infomngr_ = UIInformationManager::Instance();

    // Read once, before this run can set it. Leave uses it to choose the next scene.
    finished = Data::FinishedTutorial();
    Analytics::Send(finished ? "ReplayingTutorial" : "TutorialStarted");
    Show(LookTutorial, true);
    Show(OriginalDeactivate, true);

    // These parts of the HUD come back stage by stage, or together in OnDisable and
    // ForceEndTutorial.
    Show(gameplay_->normal.cubePanel, false);
    Show(gameplay_->normal.crosshairs, false);
    Show(gameplay_->controls.pauseButtonGameObject, false);
    ShowStick(false, kWhite);
    ShowFirePanel(false, kWhite);
    ShowCounters(false);
}

void TutorialManager::OnFrame() {
    if (UI_ && UI_->loader) {
        // Returns before the clock is advanced, so loading time does not count as reading time.
        if (UI_->loader->object().Active()) return;
        Show(gameplay_, true);
        Show(TutorialCanvas, true);
        // The skip button gives way while the revive popup is open.
        const bool reviving = UI_->saveMe && UI_->saveMe->object().Active();
        Show(infomngr_->SkipTutorialButton, stage != TutorialStage::Finished && !reviving);
    }

    secondsInStage_ += Time::Delta();
    if (!originalrot_ && secondsInStage_ >= kSettleSeconds) originalrot_ = player_->transform().Angles();
    // The finished stage has no hint to read, so it does not wait.
    if (secondsInStage_ >= kReadingSeconds || stage == TutorialStage::Finished) StateMachine();
}

// Also covers a scene left halfway, so that the HUD does not stay stripped.
void TutorialManager::OnDisable() {
    if (gameplay_) {
        Show(gameplay_->normal.crosshairs, true);
        Show(gameplay_->normal.cubePanel, true);
    }
    Show(OriginalDeactivate, true);
    ForceEndTutorial();
}

void TutorialManager::StateMachine() {
    switch (stage) {
        case TutorialStage::Look: State_Look(); break;
        case TutorialStage::Movement: State_Move(); break;
        case TutorialStage::Pickup: State_Pickup(); break;
        // State_Shoot tests the enemies itself. The finished stage must not reach the check below
        // either, which would show the end object again in each frame.
        case TutorialStage::Shoot: State_Shoot(); return;
        case TutorialStage::Finished: State_Finished(); return;
    }
    // A player who has run ahead of the hints has nothing left to learn.
    if (EnemiesDied()) {
        Show(EndTutorialObj, true);
        stage = TutorialStage::Finished;
    }
}

void TutorialManager::NextStage() {
    // Gives the next hint its own three seconds.
    secondsInStage_ = 0;
    if (stage != TutorialStage::Finished) stage = static_cast<TutorialStage>(static_cast<int>(stage) + 1);
}

bool TutorialManager::LookedAround() const {
    // DeltaAngle takes the short way round: from 350 to 5 degrees is 15, not 345.
    return std::abs(DeltaAngle(originalrot_->y, player_->transform().Angles().y)) > kTurnDegrees ||
           std::abs(DeltaAngle(originalrot_->x, Camera::Main()->transform().Angles().x)) > kTiltDegrees;
}

// Works over several frames: the first turn starts the fade, and the stage ends once the fader has
// switched its object off.
void TutorialManager::State_Look() {
    if (!LookTutorial->bFadingOut) {
        if (LookedAround()) LookTutorial->FadeOut();
    } else if (!LookTutorial->object().ActiveSelf()) {
        ShowStick(true, kRed);
        Show(MovementTutorial, true);
        // Taken only now, so steps made during the first stage do not count as walking.
        originalpos_ = player_->transform().Position();
        NextStage();
    }
}

void TutorialManager::State_Move() {
    // Tests only that the fade has begun, so the next hint appears while this one is still fading.
    if (MovementTutorial->bFadingOut) {
        ShowStick(true, kWhite);
        Show(GrabWeaponTutorial, true);
        NextStage();
    } else if (SqrLength(player_->transform().Position() - originalpos_) > kWalkSquared) {
        MovementTutorial->FadeOut();
    }
}

void TutorialManager::State_Pickup() {
    const Handle<Weapon> weapon = player_->WeaponBehaviorComponent;
    // A weapon whose clip holds one round or none does not count as the pickup.
    if (!weapon || weapon->bulletsPerClip <= 1) return;
    Show(GrabWeaponTutorial, false);
    Destroy(TutorialGun);
    ShowFirePanel(true, kRed);
    Show(ShootTutorial, true);
    Show(gameplay_->normal.crosshairs, true);
    NextStage();
}

void TutorialManager::State_Shoot() {
    if (!EnemiesDied()) return;
    Show(ShootTutorial, false);
    ShowFirePanel(true, kWhite);
    NextStage();
}

void TutorialManager::State_Finished() {
    // The state runs in each frame from here on, but its work is done once.
    if (std::exchange(ended_, true)) return;
    finished = true;
    Data::FinishedTutorial(true);
    if (!skipped) Show(EndTutorialObj, true);
}

// Each enemy must have reported its death and its object must be gone, so a body that still exists
// holds the stage, and a removal without a report does not count. With no enemies configured it is
// true at once.
bool TutorialManager::EnemiesDied() const {
    return std::ranges::none_of(enemies, [](const auto& enemy) { return bool(enemy); }) &&
           std::ranges::count(beaten_, false) == 0;
}

void TutorialManager::ShowStick(bool shown, Color tint) const {
    if (!gameplay_ || !gameplay_->controls.joystick) return;
    Show(gameplay_->controls.joystick, shown);
    gameplay_->controls.joystick->SetColor(tint);
}

void TutorialManager::ShowFirePanel(bool shown, Color tint) const {
    if (!gameplay_ || !gameplay_->controls.fireButtonImage) return;
    Show(gameplay_->controls.firePanel, shown);
    gameplay_->controls.fireButtonImage->color = tint;
}

void TutorialManager::ShowCounters(bool shown) const {
    if (!infomngr_) return;
    for (const auto& label :
         {infomngr_->m_LevelText, infomngr_->m_EnemyText, infomngr_->m_TimerText, infomngr_->m_KilledEnemyText}) {
        // The parent is switched so that whatever surrounds the label goes with it.
        if (label) Show(label->transform().Parent(), shown);
    }
}

// Runs a second time when the object is disabled after an exit, so its steps have to bear
// repeating.
void TutorialManager::ForceEndTutorial() {
    ShowStick(true, kWhite);
    ShowFirePanel(true, kWhite);
    if (gameplay_) Show(gameplay_->controls.pauseButtonGameObject, true);
    ShowCounters(true);

    Show(LookTutorial, false);
    Show(MovementTutorial, false);
    Show(GrabWeaponTutorial, false);
    Show(ShootTutorial, false);

    Data::ReplayingTutorial(true);
    stage = TutorialStage::Finished;
}

void TutorialManager::Leave() {
    // Has to be read before ForceEndTutorial sets the replay flag. An unfinished first run goes to
    // the level selection and an unfinished replay to the menu; read afterwards, both would go to
    // the menu.
    const bool toMenu = !finished && Data::ReplayingTutorial();
    ForceEndTutorial();
    // With a mouse, the skip button is pressed over the pause popup.
    Show(UI_->pausePanel, false);
    // The pause popup may have stopped time, which would carry over into the next scene.
    Time::SetScale(1);
    UIManager::LoadScene(toMenu ? SceneName::kMenu : SceneName::kLevelSelect);
}

void TutorialManager::FinishedTutorial() {
    if (std::exchange(left_, true)) return;
    leftInFrame_ = Time::FrameCount();
    Analytics::Send("TutorialFinished");
    Leave();
}

void TutorialManager::Skip() {
    if (std::exchange(left_, true)) return;
    leftInFrame_ = Time::FrameCount();
    Analytics::Send("TutorialSkipped");
    skipped = true;
    Leave();
}

// Ends the tutorial as Skip does, but loads no scene and leaves the pause popup and the time scale
// alone.
void TutorialManager::SkipWithBackButton() {
    if (std::exchange(left_, true)) return;
    leftInFrame_ = Time::FrameCount();
    Analytics::Send("TutorialSkipped");
    skipped = true;
    ForceEndTutorial();
}

void UIEndTutorialAnimation::Ended() {
    // Does nothing after a skip, as `left_` is set by then, but the manager must still be
    // registered.
    Locator::Get<TutorialManager>()->FinishedTutorial();
    object().SetActive(false);
}

}  // namespace quarry
