#include "core/BackButton.h"

#include <algorithm>

#include "core/SceneManagement.h"
#include "engine/base/RunStatic.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"

namespace quarry::BackButton {
namespace {

RunStatic<std::vector<Handle<IPopup>>> popups;

void LeaveScreen() {
    const std::string& scene = SceneManagement::Name();
    if (SceneManagement::IsLevel()) {
        SceneManagement::Load(SceneName::kLevelSelect);
    } else if (scene == SceneName::kMenu) {
        Application::Quit();
    } else if (scene == SceneName::kTutorial || scene == SceneName::kLevelSelect) {
        SceneManagement::Load(SceneName::kMenu);
    }
}

}  // namespace

void AddPopup(Handle<IPopup> popup) {
    popups->push_back(popup);
}

void RemovePopup(Handle<IPopup> popup) {
    if (const auto entry = std::find(popups->begin(), popups->end(), popup); entry != popups->end()) {
        popups->erase(entry);
    }
}

Handle<IPopup> TopPopup() {
    while (!popups->empty() && !popups->back()) popups->pop_back();
    return popups->empty() ? nullptr : popups->back();
}

void Update() {
    if (Input::Released(Key::Back)) Press();
}

void Press() {
    if (const auto popup = TopPopup()) {
        popup->RemovePopup();
    } else {
        LeaveScreen();
    }
}

}  // namespace quarry::BackButton
