/*
 * Enlarges or shrinks a fixed set of labels, and the radar's range, by the ratio of the screen's
 * width to 414. All of it happens once, at start.
 */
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

REFLECT(TextScalingScript,
        CONFIGURED(m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText, m_HealthText, m_AmmoText,
                   m_LevelNumberText, m_LevelTimerText, m_EnemyText, m_DeathScriptText, m_DeathNoThanksText,
                   m_DeathTimerText, m_LevelCompletedText1, m_LevelCompletedText2, m_LevelCompletedText3,
                   m_LevelCompletedText4, m_RadarDistance));

int ScaleToScreenWidth(int size) {
    // Multiplies before dividing, as integer division would otherwise drop the tenths. A width of
    // 621 gives a ratio of 1.5, hence 15, and size 25 becomes 375 / 10 = 37.
    return size * TruncateToInt(WidthRatio() * 10) / 10;
}

void TextScalingScript::OnStart() {
    Log::Info("{} FIX", RealText(WidthRatio()));
    for (const auto& text :
         {m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText, m_HealthText, m_AmmoText,
          m_LevelNumberText, m_LevelTimerText, m_EnemyText, m_DeathScriptText, m_DeathNoThanksText, m_DeathTimerText,
          m_LevelCompletedText1, m_LevelCompletedText2, m_LevelCompletedText3, m_LevelCompletedText4}) {
        // Scales the current size in place, so a second run, or a label set in two fields, would
        // be scaled twice.
        if (text) text->fontSize = ScaleToScreenWidth(text->fontSize);
    }
    if (m_RadarDistance) m_RadarDistance->ScaleRangeToScreen();
}

}  // namespace quarry
