/*
 * Shows a hint for `hintSeconds`, except with touch controls, and flips the key list at a help
 * press.
 */
#include "player/HelpText.h"

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"

namespace quarry {

REFLECT(HelpText, CONFIGURED(hint, list, hintSeconds));

void HelpText::OnStart() {
    hint->SetActive(!Application::TouchControls());
    CallLater(hintSeconds, [this] { hint->SetActive(false); });
}

void HelpText::OnFrame() {
    const auto player = Locator::Get<FPSPlayer>();
    if (!player || !player->InputComponent->helpPress) return;
    // Asking for help ends the hint early; the timed call then merely hides it again.
    hint->SetActive(false);
    list->SetActive(!list->ActiveSelf());
}

}  // namespace quarry
