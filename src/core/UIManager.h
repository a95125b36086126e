#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class CubePickupUI;
class DevMessagePanel;
class EarnAmmoScript;
class Joystick;
class SaveLifeScript;
class Slider;
class Text;
class UIDifficultySelection;
class UIGamePlay;
class UILoading;
class UIRemoveAdsGameplay;
class UISaveMe;

/// The interface that lasts the whole run: it owns the canvases, switches them after each scene load, drives the
/// HUD's bars, and loads scenes behind the loading popup.
class UIManager : public Behaviour {
public:
    Handle<Object> m_GamePlayCanvas;
    Handle<Object> m_MenuCanvas;
    /// Its first child is the power-up offer.
    Handle<Object> m_PowerUpCanvas;
    Handle<Object> m_LevelCompleteCanvas;
    Handle<UIGamePlay> gameplay;
    Handle<UILoading> loader;

    Handle<Slider> m_HealthBar;
    Handle<Slider> m_AmmoBar;
    Handle<Slider> m_StaminaBar;
    Handle<Slider> m_ArmorBar;
    Handle<Slider> m_MovementSlider;
    Handle<Slider> m_CameraSlider;
    /// The loading popup's bar and label, for a `LoadingComponent`.
    Handle<Slider> m_TipSlider;
    Handle<Text> m_LoadingText;

    Handle<Object> invulnerabilityPanel;
    Handle<Text> invulnerabilityCountText;

    Handle<Object> ArmorUIBar;
    /// Shows that the armour suit is worn.
    Handle<Object> ArmorImage;
    Handle<Object> m_GamePlayButtons;
    Handle<Object> nightVisionGoggles;
    /// The area that turns the camera under a drag.
    Handle<Object> m_CameraMovement;
    Handle<Object> rateUsGameObject;
    Handle<DevMessagePanel> devMessagePanelScript;
    Handle<Object> noInternetPopUp;
    Handle<UIDifficultySelection> difficultySelection;
    Handle<Object> pausePanel;
    Handle<UISaveMe> saveMe;
    Handle<SaveLifeScript> m_SaveLifeButton;
    Handle<UIRemoveAdsGameplay> removeAds;
    Handle<EarnAmmoScript> m_EarnAmmoButton;
    Handle<CubePickupUI> m_CubeUIManager;

    /// Videos watched in this level.
    int adsCount = 0;

    static Handle<UIManager> Instance() { return instance_; }
    Handle<UIGamePlay> GamePlay() const { return gameplay; }
    Handle<UILoading> Loader() const { return loader; }

    /// Loads behind the loading popup. Without one it loads in the background, and `onLoaded` is never called.
    static void LoadScene(std::string_view name, Callback<> onLoaded = {});
    /// Loads behind the loading popup of `shell`. A shell that lacks one is an error, and the scene then loads in
    /// the background, so that the player still gets there.
    static void LoadSceneBehind(const Handle<UIManager>& shell, std::string_view name);

    void SetHealth(float current, float healthMax);
    void SetArmor(float current, float armorMax);
    void SetAmmo(float current, float clipMax);
    void SetStamina(float current, float max);

    /// 1 at the default setting.
    float GetMovementSensitivity() const;
    float GetCameraSensitivity() const;
    void CameraChange();
    void MovementChange();
    void InitSensitivity();
    void RestoreDefaults();

    /// Opens the shield panel anew, or has it close.
    void SetInvulnerabilityPanelStatus(bool invulnerabilityShield);
    void UpdateInvulnerabilityShieldText(std::string_view text);
    void DisableInvulnerabilityPanelEvent();

    void OpenPowerUpScreen();
    /// Through `OpenWhenFree`, on behalf of the player.
    void OpenRevivePopup();
    /// Two popups never stack over a level. One that opens by itself (the result screen, the revive popup, the
    /// suit's) opens at once only when no other is open and the scene is staying. Otherwise it waits, on `asker`, so
    /// that the wait lapses with the level. `open` shows it; by default the popup's object is switched on. A popup
    /// that is open or waiting already is left so.
    void OpenWhenFree(Behaviour& asker, Handle<Object> popup, std::function<void()> open = {});
    /// No popup covers the screen, and this frame does not leave the scene.
    static bool Uncovered();
    /// Resumes from the pause popup, or stops time and opens it at the end of the frame. Under any other popup, or
    /// when one opens later in the same frame (the result screen, the revive popup), it does nothing.
    void TogglePause();
    /// Shows the canvases that belong to the active scene; done after every scene load.
    void SwitchCanvases();

private:
    void OnCreate() override;
    void OnFrame() override;

    void EnterLevel();
    void EnterLevelSelect();
    void ShowGamePlay();
    Routine PauseAtEndOfFrame();
    Routine OpenOnceFree(Handle<Object> popup, std::function<void()> open);
    /// The HUD's stick, when there is a HUD with one.
    Handle<Joystick> Stick() const;

    static inline Handle<UIManager> instance_;
    bool pauseAsked_ = false;
    /// Each waits in a routine of its asker.
    std::vector<std::pair<Handle<Object>, RoutineHandle>> waitingPopups_;
};

}  // namespace quarry
