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

REFLECT(LoadingComponent,
        CONFIGURED(loadingAudio, loadingText, loadingTextColor, loadingTextSize, loadingBarPosition, normalized,
                   startDelay),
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
    load_ = std::move(load);
    if (!loadingAudio) return;

    const auto source = Get<AudioSource>() ? Get<AudioSource>() : object().Add<AudioSource>();
    source->clip = loadingAudio;
    source->loop = true;
    source->Play();
}

void LoadingComponent::OnImmediateDraw() {
    if (!load_) return;

    if (managerUI_ && managerUI_->m_TipSlider) {
        Slider& bar = *managerUI_->m_TipSlider;
        bar.SetValue(Lerp(bar.minValue, bar.maxValue, load_->progress));
        managerUI_->m_LoadingText->text = LoadingCaption(load_->progress);
    }
    if (!load_->done) return;

    if (!normalized) {
        const GuiStyle style{loadingTextSize, true, TextAlign::Center, false, loadingTextColor, {}};
        Gui::Label({std::floor(Application::ScreenSize().x / 2), loadingBarPosition.y - 50, 50, 50}, loadingText,
                   style);
    }
    if (!std::exchange(leaving_, true)) Destroy(object(), startDelay);
}

void LoadingComponent::OnDisable() {
    if (managerUI_ && managerUI_->loader) managerUI_->loader->object().SetActive(false);
}

}  // namespace quarry
