#include "core/TextScalingScript.h"

#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "level/NewRadarScript.h"

namespace quarry {
namespace {

float WidthRatio() {
    return Application::ScreenSize().x / 414;
}

}  // namespace

REFLECT(TextScalingScript, CONFIGURED(texts, m_RadarDistance));

int ScaleToScreenWidth(int size) {
    return size * TruncateToInt(WidthRatio() * 10) / 10;
}

void TextScalingScript::OnStart() {
    Log::Info("{} FIX", RealText(WidthRatio()));
    for (const auto& text : texts) text->fontSize = ScaleToScreenWidth(text->fontSize);
    if (m_RadarDistance) m_RadarDistance->ScaleRangeToScreen();
}

}  // namespace quarry
