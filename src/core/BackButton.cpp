/*
 * Sends a press of the back button to the topmost popup or, when none is open, leaves the current
 * screen. Update must run every frame to notice the key; Press does the same for a caller without
 * it.
 */
#include "core/BackButton.h"

#include <algorithm>

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "engine/base/RunStatic.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "menus/TutorialManager.h"
#include "menus/shop/UIWeaponUpgradeScreen.h"

namespace quarry::BackButton {
namespace {

// In order of opening, the last on top. Handles can turn null while they are in here.
RunStatic<std::vector<Handle<IPopup>>> popups;

void LeaveScreen() {
    const std::string& scene = SceneManagement::Name();
    if (SceneManagement::IsLevel()) {
        SceneManagement::Load(SceneName::kLevelSelect);
    } else if (scene == SceneName::kMenu) {
        Application::Quit();
    } else if (scene == SceneName::kTutorial) {
        const auto tutorial = Locator::Get<TutorialManager>();
        // The tutorial has already been left in this frame, so the press must not skip it or load
        // the menu as well.
        if (tutorial && tutorial->LeftInThisFrame()) return;
        if (tutorial) tutorial->SkipWithBackButton();
        SceneManagement::Load(SceneName::kMenu);
    } else if (scene == SceneName::kLevelSelect) {
        SceneManagement::Load(SceneName::kMenu);
    } else if (scene == SceneName::kWeaponUpgrade) {
        if (const auto shop = Locator::Get<UIWeaponUpgradeScreen>()) shop->Close();
    }
}

}  // namespace

void AddPopup(Handle<IPopup> popup) {
    popups->push_back(popup);
}

void RemovePopup(Handle<IPopup> popup) {
    // A popup that is not in the list is ignored, so removing one twice does no harm.
    if (const auto entry = std::find(popups->begin(), popups->end(), popup); entry != popups->end()) {
        popups->erase(entry);
    }
}

// Drops dead handles from the end only; one further down stays until it comes to the top.
Handle<IPopup> TopPopup() {
    while (!popups->empty() && !popups->back()) popups->pop_back();
    return popups->empty() ? nullptr : popups->back();
}

void Update() {
    if (Input::Released(Key::Back)) Press();
}

void Press() {
    if (const auto popup = TopPopup()) {
        // The popup closes itself. Its entry stays here until RemovePopup is called for it or its
        // handle turns null.
        popup->RemovePopup();
    } else {
        LeaveScreen();
    }
}

}  // namespace quarry::BackButton
