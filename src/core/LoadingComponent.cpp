/*
 * Starts an asynchronous scene load, keeps its handle and, on each immediate draw, copies the
 * progress into the UI manager's slider and caption. Once the load reports done, it draws its own
 * label unless `normalized` is set, and schedules its object's destruction. The manager is looked
 * up in OnStart and checked before each use, so without one the load still runs but shows no
 * progress.
 */
#include "core/LoadingComponent.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace quarry {

REFLECT_ENUM(LoadingComponent::FontStyle, Normal, Bold);
REFLECT(LoadingComponent, CONFIGURED(loadingAudio, loadingText, loadingTextColor, loadingTextFont),
        WITHIN(loadingTextSize, 0, 512), CONFIGURED(loadingBarPosition, normalized, startDelay),
        OVERLOAD(LoadNextLevel, int), OVERLOAD(LoadNextLevel, std::string));

void LoadingComponent::OnStart() {
    managerUI_ = Locator::Get<UIManager>();
}

void LoadingComponent::LoadNextLevel(std::string_view sceneName) {
    Follow(SceneManagement::LoadAsync(sceneName));
}

void LoadingComponent::LoadNextLevel(int buildIndex) {
    Follow(SceneManagement::LoadAsync(buildIndex));
}

void LoadingComponent::Follow(SceneLoad load) {
    // Storing the load is what sets OnImmediateDraw to work, so it has to come before the return
    // for missing audio.
    asy_ = std::move(load);
    if (!loadingAudio) return;

    // Reuses an audio source that is already on the object, and adds one only when there is none.
    const auto source = Get<AudioSource>() ? Get<AudioSource>() : object().Add<AudioSource>();
    source->clip = loadingAudio;
    source->loop = true;
    source->Play();
}

void LoadingComponent::OnImmediateDraw() {
    if (!asy_) return;

    if (managerUI_ && managerUI_->m_TipSlider) {
        Slider& bar = *managerUI_->m_TipSlider;
        // Maps progress onto the slider's own range: with limits of 0 and 100, a progress of 0.25
        // gives 25.
        bar.SetValue(Lerp(bar.minValue, bar.maxValue, asy_->progress));
        managerUI_->m_LoadingText->text = LoadingCaption(asy_->progress);
    }
    if (!asy_->done) return;

    if (!normalized) {
        const GuiStyle textStyle{.fontSize = loadingTextSize,
                                 .bold = loadingTextFont == FontStyle::Bold,
                                 .align = TextAlign::Center,
                                 .wrap = false,
                                 .textColor = loadingTextColor};
        Gui::Label({std::floor(Application::ScreenSize().x / 2), loadingBarPosition.y - 50, 50, 50}, loadingText,
                   textStyle);
    }
    // Drawing goes on until the object is gone, and the exchange lets only the first draw after
    // the load schedule its destruction.
    if (!std::exchange(leaving_, true)) Destroy(object(), startDelay);
}

void LoadingComponent::OnDisable() {
    if (managerUI_ && managerUI_->loader) managerUI_->loader->object().SetActive(false);
}

}  // namespace quarry
