/*
 * Answers questions about the on-screen buttons and the look area from the state those controls
 * keep themselves. Missing controls count as unpressed or unmoved. The first manager created
 * becomes the shared instance, and later ones leave it in place.
 */
#include "player/UIInputManager.h"

#include <utility>

#include "core/UIButton.h"
#include "engine/reflect/Reflect.h"
#include "player/UIMovementTouch.h"

namespace quarry {

REFLECT(UIInputManager,
        CONFIGURED(m_RightSwapButton, m_LeftSwapButton, m_FireButton, m_ReloadButton, m_ZoomButton, m_JumpButton,
                   m_RunButton, m_CrouchButton, m_PauseButton, m_PickUpButton, m_MoveCamera),
        STATE(GetLeft, GetRight, GetForward, GetBack, GetLookX, GetLookY));

void UIInputManager::OnCreate() {
    if (!instance_) instance_ = this;
}

float UIInputManager::GetLookX() const {
    return m_MoveCamera ? m_MoveCamera->m_DistanceMoved.x : 0;
}

float UIInputManager::GetLookY() const {
    return m_MoveCamera ? m_MoveCamera->m_DistanceMoved.y : 0;
}

bool UIInputManager::Held(const Handle<UIButton>& button) {
    return button && button->m_Status;
}

// Reading clears the button's status, so a second caller gets false for the same press.
bool UIInputManager::TakePress(const Handle<UIButton>& button) {
    return button && std::exchange(button->m_Status, false);
}

}  // namespace quarry
