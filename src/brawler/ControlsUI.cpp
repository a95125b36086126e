/*
 * Draws one fixed box of help text in the top left corner and reads no input itself.
 */
#include "brawler/ControlsUI.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Gui.h"

namespace quarry {

REFLECT(ControlsUI);

void ControlsUI::OnImmediateDraw() {
    Gui::Box({10, 10, 150, 90}, "Controls \n\n  WSAD: Movement \n Press Fire1: Punch \n Press Fire2: Kick");
}

}  // namespace quarry
