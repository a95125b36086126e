/*
 * Passes the HUD's weapon buttons on to the player's weapons, and switches a group of popups on or
 * off together. The buttons' `up` events lead to the two switch methods, which look the weapons up
 * in the `Locator` at each call, so the HUD keeps no link to them between levels.
 */
#include "core/UIGamePlay.h"

#include "core/ListenWhileEnabled.h"
#include "core/Locator.h"
#include "core/UIButton.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Joystick.h"
#include "weapons/PlayerWeapons.h"

namespace quarry {

REFLECT(UIGamePlay::Normal,
        CONFIGURED(cubePanel, crosshairs, tapIcon, tapLabel, tapSprite, swapSprite, noPickupSprite));
REFLECT(UIGamePlay::Controls, CONFIGURED(firePanel, fireButtonImage, joystick, pauseButtonGameObject));
REFLECT(UIGamePlay, CONFIGURED(prevButton, nextButton, popup, normal, controls),
        OPERATIONS(SwitchNextWeapon, SwitchPreviousWeapon, ActiveAllPopups));

void UIGamePlay::OnCreate() {
    // Either button may be left out of the content; the other still works.
    if (nextButton) ListenWhileEnabled(nextButton->up, this, &UIGamePlay::SwitchNextWeapon);
    if (prevButton) ListenWhileEnabled(prevButton->up, this, &UIGamePlay::SwitchPreviousWeapon);
}

void UIGamePlay::SwitchNextWeapon() {
    // With no weapons registered, the press does nothing.
    if (const auto weapons = Locator::Get<PlayerWeapons>()) weapons->SwitchToNext();
}

void UIGamePlay::SwitchPreviousWeapon() {
    if (const auto weapons = Locator::Get<PlayerWeapons>()) weapons->SwitchToPrevious();
}

void UIGamePlay::ActiveAllPopups(bool value) {
    for (const auto& each : popup) each->SetActive(value);
}

}  // namespace quarry
