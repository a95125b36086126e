/*
 * Covers a scene load with a tip and a bar, then closes and tells the caller. `LoadAsync` shows
 * the popup and starts the load, and a routine moves the bar each frame until it is full or the
 * load fails. Callbacks wait in three places: for the finished load, for the closing of the popup
 * and for the back key. Each is emptied before it runs, so it runs once and may safely register a
 * successor.
 */
#include "core/UILoading.h"

#include <fmt/format.h>

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/TutorialManager.h"

namespace quarry {
namespace {

constexpr float kFull = 100;
/// The bar catches up with the load in this many seconds.
constexpr float kEaseTime = 0.5f;

}  // namespace

REFLECT(UILoading, BASE(ClosablePopup), CONFIGURED(loadingBar, loadingLabel, element), STATE(elementIndex),
        OVERLOAD(LoadAsync, std::string), OPERATIONS(SetLoadingBar, InternalLoadAsync));

std::string LoadingCaption(float progress) {
    return fmt::format("Loading {}%", RoundToInt(progress * kFull));
}

void UILoading::OnCreate() {
    Locator::Add(this);
}

void UILoading::OnStart() {
    // The manager registers itself in its own `OnCreate`, so the lookup waits until `OnStart`.
    if (const auto manager = Locator::Get<UIManager>()) {
        manager->m_TipSlider = loadingBar;
        manager->m_LoadingText = loadingLabel;
    }
}

void UILoading::OnEnable() {
    ClosablePopup::OnEnable();
    // The index is kept so that `OnDisable` hides the same tip that was shown.
    elementIndex = Random().Int(0, static_cast<int>(element.size()));
    ShowTip(true);
}

void UILoading::OnDisable() {
    // A back action that was never used must not carry over to the next showing.
    onBack_ = {};
    ShowTip(false);
    ClosablePopup::OnDisable();
    std::exchange(onClose_, {}).Raise();
}

void UILoading::ShowTip(bool shown) {
    if (!element.empty() && element.at(elementIndex)) element.at(elementIndex)->SetActive(shown);
}

void UILoading::LoadAsync(std::string_view sceneName, Callback<> call) {
    ReportMissingParts();
    object().SetActive(true);
    // Callbacks gather until a load ends. If a second load starts during the first, both callbacks
    // run after the second.
    if (call) onLoaded_.Listen(std::move(call));

    asyncOperation_ = SceneManagement::LoadAsync(sceneName);
    InternalLoadAsync();
}

void UILoading::ReportMissingParts() {
    if (std::exchange(checked_, true)) return;
    std::vector<std::string_view> missing;
    if (!loadingBar) missing.push_back("loadingBar");
    if (!loadingLabel) missing.push_back("loadingLabel");
    if (missing.empty()) return;
    Log::Error("The loading popup \"{}\" has no {}, so it covers each load without it", object().Name(),
               fmt::join(missing, " and no "));
}

void UILoading::InternalLoadAsync() {
    if (!asyncOperation_) return;
    // Two routines would both move the bar, and the first to finish would close the popup too
    // early.
    progress_.Stop();
    // This also sets `shown_` back to 0. After an earlier load it is still 100, and the loop in
    // `ShowProgress` would end at once.
    SetLoadingBar(0, 0, 0);
    progress_ = Start(ShowProgress(asyncOperation_));
}

Routine UILoading::ShowProgress(SceneLoad load) {
    // `time` reaches 1 after half a second. A load at 0.8 shows 40 after a quarter of a second and
    // 80 after half, so even an instant load keeps the popup up for about that long.
    for (float time = 0; shown_ < kFull && !load->failed;) {
        time += Time::Delta() / kEaseTime;
        SetLoadingBar(0, load->progress * kFull, time);
        if (loadingLabel) loadingLabel->text = LoadingCaption(load->progress);
        co_await NextFrame();
    }

    asyncOperation_ = nullptr;
    // Taken out on failure too, which drops the callbacks of a failed load.
    const Event<> loaded = std::exchange(onLoaded_, {});
    object().SetActive(false);
    if (!load->failed) {
        loaded.Raise();
    } else if (const auto manager = Locator::Get<UIManager>()) {
        manager->SwitchCanvases();  // the caller may have hidden the screen that now stays
    }
}

void UILoading::SetLoadingBar(float from, float to, float time) {
    shown_ = Lerp(from, to, time);
    if (loadingBar) loadingBar->SetValue(shown_);
}

void UILoading::RemovePopup() {
    // The caller's own action comes first. Otherwise a level goes back to the level select, and
    // the tutorial and the level select go back to the menu. The tutorial is skipped if it has
    // already left in this frame, so that the menu is not loaded twice.
    if (onBack_) {
        std::exchange(onBack_, {})();
    } else if (SceneManagement::IsLevel()) {
        SceneManagement::Load(SceneName::kLevelSelect);
    } else if (SceneManagement::IsTutorial()) {
        const auto tutorial = Locator::Get<TutorialManager>();
        if (!tutorial || !tutorial->LeftInThisFrame()) SceneManagement::Load(SceneName::kMenu);
    } else if (SceneManagement::Name() == SceneName::kLevelSelect) {
        SceneManagement::Load(SceneName::kMenu);
    }
}

}  // namespace quarry
