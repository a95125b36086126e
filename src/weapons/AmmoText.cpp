/*
 * Writes the ammunition label only when one of its two numbers changes, so a new colour or offset
 * shows with the next change.
 */
#include "weapons/AmmoText.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quarry {

REFLECT(AmmoText, CONFIGURED(ammoGui, ammoGui2, textColor, horizontalOffset, verticalOffset, fontScale));

void AmmoText::OnEnable() {
    Get<Text>()->fontSize = RoundToInt(fontScale * Application::ScreenSize().y);
    // Forgetting the last pair makes the next OnFrame write the label even if the numbers are the
    // same.
    shown_.reset();
}

void AmmoText::OnFrame() {
    const std::pair numbers(ammoGui, ammoGui2);
    if (shown_ == numbers) return;
    shown_ = numbers;

    Get<RectTransform>()->SetScreenPosition(Vec2(horizontalOffset, verticalOffset) * Application::ScreenSize());
    Text& label = *Get<Text>();
    label.SetText(fmt::format("Ammo : {} / {}", ammoGui, ammoGui2));
    label.color = textColor;
}

}  // namespace quarry
