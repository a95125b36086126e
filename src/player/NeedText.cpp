/*
 * Writes the caption and the rounded points on the label, and picks its colour through two
 * thresholds: 70 points pass the first only, 90 both.
 */
#include "player/NeedText.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "player/WarningColor.h"

namespace quarry {

REFLECT(NeedText, CONFIGURED(textColor));
REFLECT(HungerText, BASE(NeedText));
REFLECT(ThirstText, BASE(NeedText));

void NeedText::Show(float points) {
    Text& label = *Get<Text>();
    label.text = fmt::format("{}: {}", Caption(), RoundToInt(points));
    label.color = WarningColor(points > 65, points > 85, textColor);
}

}  // namespace quarry
