/*
 * Runs two popups that count a death and hide the touch controls when shown, and bring the
 * controls back when hidden. `UISaveMe` counts down and then gives up through the `SaveLifeScript`
 * on its own object. `UIRemoveAdsGameplay` waits for the player and passes the answer to the
 * script it has been given, except that closing it as a menu panel gives nothing up.
 */
#include "level/UISaveMe.h"

#include "core/SaturatedSum.h"
#include "core/StoredKeys.h"
#include "core/UIButton.h"
#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "level/DynamicDifficultyManager.h"
#include "level/SaveLifeScript.h"
#include "services/AnalyticsManager.h"
#include "services/Connectivity.h"
#include "services/LaunchController.h"

namespace quarry {
namespace {

constexpr int kUsualCountdown = 15;

void ShowTouchControls(bool shown) {
    if (const auto ui = UIManager::Instance(); ui && ui->m_GamePlayButtons) ui->m_GamePlayButtons->SetActive(shown);
}

/// Returns the new total.
int CountDeath() {
    // Either manager may be absent, and the stored total goes up all the same.
    if (const auto difficulty = DynamicDifficultyManager::Instance()) difficulty->IncrementDeath();
    if (const auto analytics = AnalyticsManager::Instance()) ++analytics->m_NumberOfDeaths;

    const int deaths = SaturatedSum(Preferences::GetInt(StoredKey::kDeaths), 1);
    Preferences::SetInt(StoredKey::kDeaths, deaths);
    return deaths;
}

}  // namespace

REFLECT(UISaveMe, CONFIGURED(saveButtonGameObject, noInternetGameObject, selfDestructLabel),
        STATE(closeSeconds, deaths, isPaused), OPERATIONS(PauseCounter, RemovePopup));
REFLECT(UIRemoveAdsGameplay, CONFIGURED(watchVideo, saveLife, isMenuPanel), STATE(deaths),
        OPERATIONS(WatchVideo, ClosePopup, RemovePopup));

void UISaveMe::OnEnable() {
    BackButton::AddPopup(this);
    InternetAvailable();
    Open();
    Time::SetScale(0);
}

void UISaveMe::OnDisable() {
    isPaused = false;
    ShowTouchControls(true);
    BackButton::RemovePopup(this);
}

void UISaveMe::InternetAvailable() const {
    saveButtonGameObject->SetActive(InternetPing::Available());
    noInternetGameObject->SetActive(!InternetPing::Available());
}

void UISaveMe::Open() {
    ShowTouchControls(false);
    deaths = CountDeath();
    const auto launchController = LaunchController::Instance();
    // The launch controller's time, where there is one, replaces the usual 15 seconds.
    Start(CountDown(launchController ? launchController->autoWatchTime : kUsualCountdown));
}

Routine UISaveMe::CountDown(int length) {
    // Starts at -1 because the first pass adds 1 before it shows anything. With a length of 15 the
    // label runs from 15 down to 0, and the popup gives up one second after the 0. While
    // `isPaused` is set the loop keeps waking each second, but the number stands.
    for (closeSeconds = -1; closeSeconds < length;) {
        if (!isPaused) ++closeSeconds;
        selfDestructLabel->text = fmt::format("This message will self-destruct in {} Seconds", length - closeSeconds);
        // Game time is stopped while the popup is open, so only a real-time wait moves the
        // countdown on.
        co_await WaitForRealSeconds(1);
    }
    RemovePopup();
}

void UISaveMe::RemovePopup() {
    // `DontSave` ignores calls until its guard is up, so one that comes within the first real
    // second leaves the popup open.
    Get<SaveLifeScript>()->DontSave();
}

void UIRemoveAdsGameplay::OnEnable() {
    ShowTouchControls(false);
    deaths = CountDeath();
    // A menu panel leaves game time running and does not listen to the video button.
    if (isMenuPanel) return;

    watchVideo->AddOnDown({this, &UIRemoveAdsGameplay::WatchVideo});
    Time::SetScale(0);
}

void UIRemoveAdsGameplay::OnFrame() {
    if (Input::Released(Key::Back)) object().SetActive(false);
}

void UIRemoveAdsGameplay::OnDisable() {
    // Each showing outside the menu adds the listener, so hiding has to take it off, or the next
    // showing would add it again.
    if (watchVideo) watchVideo->RemoveOnDown(this);
    ShowTouchControls(true);
    // `SaveLife` raises this count, and hiding the popup starts it again from 0.
    if (const auto ui = UIManager::Instance()) ui->adsCount = 0;
}

void UIRemoveAdsGameplay::WatchVideo() {
    saveLife->SaveLife();
    object().SetActive(false);
}

void UIRemoveAdsGameplay::ClosePopup() {
    if (!isMenuPanel) saveLife->DontSave();
    object().SetActive(false);
}

}  // namespace quarry
