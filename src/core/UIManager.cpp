/*
 * Runs the interface across scenes. Each scene load leads to `SwitchCanvases`, which picks the
 * canvases by scene name, and `OnFrame` brings up the HUD in play scenes where that did not
 * happen. Popups that open by themselves go through `OpenWhenFree`, which opens them at once or
 * parks them in `waitingPopups_` until `Uncovered` holds; the pause makes the same check at the
 * end of its frame. Scene loads go to the loading popup if there is one. The sensitivity sliders
 * are filled from the preferences and written back to them.
 */
#include "core/UIManager.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIGamePlay.h"
#include "core/UILoading.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/input/MouseCapture.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/CubeCounters.h"
#include "level/EarnAmmoScript.h"
#include "level/SaveLifeScript.h"
#include "level/UISaveMe.h"
#include "menus/UIDifficultySelection.h"
#include "player/FPSPlayer.h"
#include "player/HelpText.h"
#include "player/Joystick.h"
#include "services/DevMessage.h"
#include "services/LaunchController.h"

namespace quarry {
namespace {

constexpr int kDefaultSensitivity = 10;

/// Wider than `SceneManagement::IsLevel`: the extra levels count too.
bool IsPlayScene(std::string_view name) {
    // A name such as "Level7" counts. Names that contain the level select's name are ruled out,
    // whatever else they contain.
    return Contains(name, "Level") && !Contains(name, SceneName::kLevelSelect);
}

}  // namespace

REFLECT(UIManager,
        CONFIGURED(m_GamePlayCanvas, m_MenuCanvas, m_PowerUpCanvas, m_LevelCompleteCanvas, gameplay, loader,
                   m_HealthBar, m_AmmoBar, m_StaminaBar, m_ArmorBar, m_MovementSlider, m_CameraSlider,
                   invulnerabilityPanel, ArmorUIBar, ArmorImage, m_GamePlayButtons, nightVisionGoggles,
                   m_CameraMovement, rateUsGameObject, devMessagePanelScript, noInternetPopUp, difficultySelection,
                   pausePanel, saveMe, m_SaveLifeButton, removeAds, m_EarnAmmoButton, m_CubeUIManager),
        STATE(m_TipSlider, m_LoadingText, invulnerabilityCountText, adsCount), OVERLOAD(LoadScene, std::string),
        OPERATIONS(SetHealth, SetArmor, SetAmmo, SetStamina, GetMovementSensitivity, GetCameraSensitivity, CameraChange,
                   MovementChange, InitSensitivity, RestoreDefaults, SetInvulnerabilityPanelStatus,
                   UpdateInvulnerabilityShieldText, DisableInvulnerabilityPanelEvent, OpenPowerUpScreen, TogglePause));

void UIManager::OnCreate() {
    // A further manager stops here, before it registers itself, touches the preferences or listens
    // for scene loads.
    if (!KeepFirst(instance_, *this)) return;
    if (gameplay) {
        Locator::Add(gameplay);
    } else {
        Log::Error("The UIManager on \"{}\" has no gameplay HUD, so levels show no stick, buttons or crosshair",
                   object().Name());
    }
    Locator::Add(this);
    if (const auto stick = Stick()) stick->CreateVirtualAxes();

    // Only the first run writes the defaults; later runs find the 1 and keep the player's
    // settings. This comes before `InitSensitivity`, which reads the same keys.
    if (Preferences::GetInt(StoredKey::kFirstTime) != 1) {
        Preferences::SetInt(StoredKey::kFirstTime, 1);
        Preferences::SetInt(StoredKey::kMovementSensitivity, kDefaultSensitivity);
        Preferences::SetInt(StoredKey::kCameraSensitivity, kDefaultSensitivity);
    }
    InitSensitivity();

    if (invulnerabilityPanel) {
        // The search includes inactive objects, because the text may be switched off in the
        // content.
        invulnerabilityCountText = invulnerabilityPanel->GetInChildren<Text>(Include::Inactive);
        invulnerabilityPanel->SetActive(false);
    }
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode) { SwitchCanvases(); });
}

void UIManager::OnFrame() {
    // The mouse is free to point, and Escape works the back key, while any popup covers the screen.
    if (const auto capture = m_CameraMovement ? m_CameraMovement->Get<MouseCapture>() : nullptr) {
        capture->SetEnabled(!BackButton::TopPopup());
    }
    // `SwitchCanvases` leaves the HUD off in a play scene when there is no launch controller or
    // its `levelCount` is below 1. This check then brings the HUD up, and passes only while the
    // canvas is off.
    if (m_GamePlayCanvas->ActiveSelf() || !IsPlayScene(SceneManagement::Name())) return;
    if (const auto help = FindFirst<HelpText>()) help->object().SetActive(false);
    ShowGamePlay();
}

void UIManager::SwitchCanvases() {
    const std::string& scene = SceneManagement::Name();
    m_MenuCanvas->SetActive(scene == SceneName::kMenu);

    const auto launch = LaunchController::Instance();
    // The tutorial enters as a level whatever the launch controller says; other play scenes need a
    // `levelCount` of at least 1. A scene that matches no branch keeps its canvases as they were,
    // apart from the menu's.
    if ((IsPlayScene(scene) && launch && launch->levelCount >= 1) || SceneManagement::IsTutorial()) {
        EnterLevel();
    } else if (scene == SceneName::kLevelSelect) {
        EnterLevelSelect();
    } else if (scene.starts_with(SceneName::kLevelSelect)) {
        // The exact name was handled above, so this takes only scenes whose names go on after it.
        // They lose the HUD but get no power-up offer.
        m_GamePlayCanvas->SetActive(false);
    } else if (scene == SceneName::kMenu) {
        m_GamePlayCanvas->SetActive(false);
        m_PowerUpCanvas->SetActive(false);
    }
}

void UIManager::EnterLevel() {
    m_PowerUpCanvas->SetActive(false);
    ShowGamePlay();
    // The panel outlives the level, so a shield left open in the last one would still show.
    DisableInvulnerabilityPanelEvent();
    if (!gameplay) return;

    const UIGamePlay::Normal& hud = gameplay->normal;
    // The rate-us popup switches these two off.
    hud.crosshairs->SetEnabled(true);
    hud.tapIcon->SetEnabled(true);
    // An active icon is left over from a level that ended with something usable in reach. The
    // crosshair gets its place back.
    if (hud.tapIcon->object().ActiveSelf()) {
        hud.tapLabel->object().SetActive(false);
        hud.tapIcon->object().SetActive(false);
        hud.crosshairs->object().SetActive(true);
    }
}

void UIManager::EnterLevelSelect() {
    m_GamePlayCanvas->SetActive(false);
    // While the loading popup is still up, the offer waits for it to close.
    if (loader && loader->object().Active()) {
        // The offer belongs to the map, which the back key may leave before the popup closes.
        loader->AddOnClose({this, [this] {
                                if (SceneManagement::Name() == SceneName::kLevelSelect) OpenPowerUpScreen();
                            }});
    } else {
        OpenPowerUpScreen();
    }
}

void UIManager::ShowGamePlay() {
    m_GamePlayCanvas->SetActive(true);
    if (const auto stick = Stick()) stick->SetEnabled(true);
}

Handle<Joystick> UIManager::Stick() const {
    return gameplay ? gameplay->controls.joystick : nullptr;
}

void UIManager::OpenPowerUpScreen() {
    m_PowerUpCanvas->SetActive(true);
    // The canvas and the offer are switched on separately, since either may be off by itself.
    if (const auto offer = m_PowerUpCanvas->transform().Child(0)) offer->object().SetActive(true);
}

void UIManager::OpenRevivePopup() {
    const auto player = Locator::Get<FPSPlayer>();
    // The player is the asker so that the wait ends with the level. Without a player the manager
    // itself waits.
    OpenWhenFree(player ? static_cast<Behaviour&>(*player) : *this, saveMe->object(), [this] {
        // The count starts again when the popup opens, not when it is asked for.
        adsCount = 0;
        saveMe->object().SetActive(true);
        if (removeAds) removeAds->object().SetActive(false);
    });
}

bool UIManager::Uncovered() {
    return !BackButton::TopPopup() && !Scenes::Leaving();
}

void UIManager::OpenWhenFree(Behaviour& asker, Handle<Object> popup, std::function<void()> open) {
    // A wait that ended with its level is over.
    std::erase_if(waitingPopups_, [](const auto& waiting) { return !waiting.first || !waiting.second; });
    const auto waits = [&](const auto& waiting) { return waiting.first == popup; };
    // A repeated request is dropped along with its `open`. If the same popup is asked for twice
    // under another one, it waits once and opens once.
    if (!popup || popup->Active() || std::ranges::any_of(waitingPopups_, waits)) return;
    if (!open) open = [popup] { popup->SetActive(true); };
    if (Uncovered()) return open();
    // The screen was covered a moment ago, so the routine has to wait at least once before it
    // removes its entry. The entry is therefore in the list by then.
    waitingPopups_.emplace_back(popup, asker.Start(OpenOnceFree(popup, std::move(open))));
}

Routine UIManager::OpenOnceFree(Handle<Object> popup, std::function<void()> open) {
    while (!Uncovered()) co_await NextFrame();
    // The entry goes before `open` runs, so that it no longer counts as waiting. If the popup is
    // gone by now, nothing opens.
    std::erase_if(waitingPopups_, [&](const auto& waiting) { return waiting.first == popup; });
    if (popup) open();
}

void UIManager::TogglePause() {
    const Handle<IPopup> top = BackButton::TopPopup();
    if (!top) {
        // The flag lets several requests in one frame start only one routine.
        if (!std::exchange(pauseAsked_, true)) Start(PauseAtEndOfFrame());
    } else if (top == pausePanel->Get<IPopup>()) {
        top->RemovePopup();
    }
}

Routine UIManager::PauseAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    // Cleared before the check below, or a pause that gives way would block each later one.
    pauseAsked_ = false;
    // One that opened in this frame keeps the level, and the pause asked for by the player gives way to it.
    if (!Uncovered()) co_return;
    Time::SetScale(0);
    pausePanel->SetActive(true);
}

void UIManager::LoadScene(std::string_view name, Callback<> onLoaded) {
    if (instance_ && instance_->loader) {
        instance_->loader->LoadAsync(name, std::move(onLoaded));
    } else {
        SceneManagement::LoadAsync(name);
    }
}

void UIManager::LoadSceneBehind(const Handle<UIManager>& shell, std::string_view name) {
    // Unlike `LoadScene`, this takes the manager to use from the caller and reports a missing
    // popup.
    if (shell && shell->loader) {
        shell->loader->LoadAsync(name);
        return;
    }
    Log::Error("No loading popup to cover the load of \"{}\": give the UIManager its loader", name);
    SceneManagement::LoadAsync(name);
}

void UIManager::SetHealth(float current, float healthMax) {
    // The bars take a fraction, so 30 of 120 shows as 0.25. The maximum must not be 0.
    m_HealthBar->SetValue(current / healthMax);
}

void UIManager::SetArmor(float current, float armorMax) {
    m_ArmorBar->SetValue(current / armorMax);
}

void UIManager::SetAmmo(float current, float clipMax) {
    m_AmmoBar->SetValue(current / clipMax);
}

void UIManager::SetStamina(float current, float max) {
    m_StaminaBar->SetValue(current / max);
}

float UIManager::GetMovementSensitivity() const {
    // The slider is measured against its default of 10, so 15 gives 1.5 and 5 gives 0.5.
    return m_MovementSlider->Value() / kDefaultSensitivity;
}

float UIManager::GetCameraSensitivity() const {
    return m_CameraSlider->Value() / kDefaultSensitivity;
}

void UIManager::CameraChange() {
    // Only whole steps are stored: a slider at 12.7 is saved as 12 and comes back as 12.
    Preferences::SetInt(StoredKey::kCameraSensitivity, TruncateToInt(m_CameraSlider->Value()));
}

void UIManager::MovementChange() {
    Preferences::SetInt(StoredKey::kMovementSensitivity, TruncateToInt(m_MovementSlider->Value()));
}

void UIManager::InitSensitivity() {
    m_MovementSlider->SetValue(Preferences::GetInt(StoredKey::kMovementSensitivity, kDefaultSensitivity));
    m_CameraSlider->SetValue(Preferences::GetInt(StoredKey::kCameraSensitivity, kDefaultSensitivity));
}

void UIManager::RestoreDefaults() {
    // This moves the sliders only. `CameraChange` and `MovementChange` are what store their
    // values.
    m_MovementSlider->SetValue(kDefaultSensitivity);
    m_CameraSlider->SetValue(kDefaultSensitivity);
}

void UIManager::SetInvulnerabilityPanelStatus(bool invulnerabilityShield) {
    if (!invulnerabilityPanel) return;
    if (invulnerabilityShield) {
        // Switching on an object that is already active changes nothing, so it goes off first. A
        // panel that is open or closing then starts over.
        invulnerabilityPanel->SetActive(false);
        invulnerabilityPanel->SetActive(true);
    } else {
        // The trigger only sets off the closing animation. The object stays active until
        // `DisableInvulnerabilityPanelEvent` switches it off.
        invulnerabilityPanel->Get<Animator>()->SetTrigger("CloseShieldTrigger");
    }
}

void UIManager::UpdateInvulnerabilityShieldText(std::string_view text) {
    if (invulnerabilityCountText) invulnerabilityCountText->text = text;
}

void UIManager::DisableInvulnerabilityPanelEvent() {
    if (invulnerabilityPanel) invulnerabilityPanel->SetActive(false);
}

}  // namespace quarry
