/*
 * Runs the settings popup and the percentage label of a sensitivity slider. The camera area is
 * hidden on enabling and restored on disabling, so it returns however the popup is closed. The
 * close button only deactivates the object and then settles the pause canvas.
 */
#include "core/SettingsManager.h"

#include "core/FPSDisplay.h"
#include "core/SceneManagement.h"
#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace quarry {
namespace {

bool InMenu() {
    return SceneManagement::Name() == SceneName::kMenu;
}

}  // namespace

REFLECT(SettingsManager::ToggleButton, CONFIGURED(left, right, onSprite, offSprite), STATE(on));
REFLECT(SettingsManager, BASE(ClosablePopup), CONFIGURED(m_CameraMoveTouch, MyPauseCanvas, toggleButton),
        STATE(m_RateUsClicked), OPERATIONS(CloseButtonClicked, RateUsClicked, ToggleFPS));
REFLECT(SensitivityPercentage, CONFIGURED(m_Slider), OPERATIONS(ChangeText));

void SettingsManager::ToggleButton::TurnOn(bool value) {
    on = value;
    left->sprite = on ? onSprite : offSprite;
    right->sprite = on ? offSprite : onSprite;
}

void SettingsManager::OnEnable() {
    ClosablePopup::OnEnable();
    m_RateUsClicked = false;
    if (m_CameraMoveTouch) m_CameraMoveTouch->SetActive(false);
}

void SettingsManager::OnDisable() {
    ClosablePopup::OnDisable();
    // Game time restarts only in the menu; elsewhere the scale is left as it is, and after
    // `RateUsClicked` it stays at 0 too.
    if (InMenu() && Time::Scale() == 0 && !m_RateUsClicked) Time::SetScale(1);
    if (m_CameraMoveTouch) m_CameraMoveTouch->SetActive(true);
}

void SettingsManager::CloseButtonClicked() {
    object().SetActive(false);
    // The tutorial needs its own test, since the sixth character of "Tutorial" is a letter and
    // `IsLevel` is false there.
    if (MyPauseCanvas) MyPauseCanvas->SetActive(SceneManagement::IsLevel() || SceneManagement::IsTutorial());
}

void SettingsManager::ToggleFPS() {
    const auto display = FindFirst<FPSDisplay>();
    // Returning before the press keeps the switch from changing when there is no display to follow
    // it.
    if (!display) return;
    toggleButton.Press();
    display->SetEnabled(toggleButton.on);
}

void SensitivityPercentage::OnStart() {
    // Fills the label at once, before the slider has reported a change.
    ChangeText();
    m_Slider->onValueChanged.Listen(this, [this](float) { ChangeText(); });
}

void SensitivityPercentage::ChangeText() {
    Get<Text>()->text = RealText(m_Slider->Value() * 10) + "%";
}

}  // namespace quarry
