#pragma once

#include "core/ClosablePopup.h"
#include "engine/content/Asset.h"

namespace quarry {

class Image;
class Picture;
class Slider;

/// The settings popup, opened from the menu and from the pause popup. Its sliders belong to the `UIManager`.
class SettingsManager : public ClosablePopup {
public:
    /// A switch of two halves, of which the left one is lit while it is on.
    struct ToggleButton {
        bool on = false;
        Handle<Image> left;
        Handle<Image> right;
        AssetPtr<Picture> onSprite;
        AssetPtr<Picture> offSprite;

        void TurnOn(bool value);
        void Press() { TurnOn(!on); }
        void Initialize() { TurnOn(false); }
    };

    /// The area that turns the camera, hidden while the popup is open.
    Handle<Object> m_CameraMoveTouch;
    /// Comes back when the popup closes in a level.
    Handle<Object> MyPauseCanvas;
    ToggleButton toggleButton;
    bool m_RateUsClicked = false;

    void CloseButtonClicked();
    void RemovePopup() override { CloseButtonClicked(); }
    void RateUsClicked() { m_RateUsClicked = true; }
    void ToggleFPS();

private:
    void OnStart() override { toggleButton.Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows a sensitivity slider's value in the `Text` beside it.
class SensitivityPercentage : public Behaviour {
public:
    Handle<Slider> m_Slider;

    void ChangeText();

private:
    void OnStart() override;
};

}  // namespace quarry
