/*
 * Keeps a running average of the real frame time and draws it as milliseconds and frames per
 * second.
 */
#include "core/FPSDisplay.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/Gui.h"

namespace quarry {

REFLECT(FPSDisplay, STATE(deltaTime));

void FPSDisplay::OnFrame() {
    // Each frame closes a tenth of the gap: from 20 ms, one frame of 30 ms gives 21 ms.
    deltaTime = Lerp(deltaTime, Time::RealDelta(), 0.1f);
}

void FPSDisplay::OnImmediateDraw() {
    // Before the first measured frame, 1 / deltaTime would divide by zero.
    if (deltaTime <= 0) return;

    const Vec2 screen = Application::ScreenSize();
    GuiStyle style;
    style.fontSize = TruncateToInt(screen.y * 2 / 25);
    style.textColor = {0, 0, 0.5f, 1};
    Gui::Label({0, 0, screen.x, std::floor(screen.y * 2 / 100)},
               fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime), style);
}

}  // namespace quarry
