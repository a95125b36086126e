#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Image;
class Joystick;
class Picture;
class Text;
class UIButton;

/// The HUD. The UI manager registers it in the `Locator`.
class UIGamePlay : public Behaviour {
public:
    struct Normal {
        Handle<Object> cubePanel;
        Handle<Image> crosshairs;
        /// Takes the crosshair's place while something usable is in reach.
        Handle<Image> tapIcon;
        Handle<Text> tapLabel;
        AssetPtr<Picture> tapSprite;
        AssetPtr<Picture> swapSprite;
        AssetPtr<Picture> noPickupSprite;
    };

    struct Controls {
        Handle<Object> firePanel;
        Handle<Image> fireButtonImage;
        Handle<Joystick> joystick;
        Handle<Object> pauseButtonGameObject;
    };

    Handle<UIButton> prevButton;
    Handle<UIButton> nextButton;
    std::vector<Handle<Object>> popup;
    Normal normal;
    Controls controls;

    void SwitchNextWeapon();
    void SwitchPreviousWeapon();
    void ActiveAllPopups(bool value);

private:
    void OnCreate() override;
};

}  // namespace quarry
