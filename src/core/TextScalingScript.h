#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class NewRadarScript;
class Text;

/// Scales a size that was chosen for a screen 414 pixels wide to this one, in whole tenths.
int ScaleToScreenWidth(int size);

/// Scales labels to the width of the screen, once, on top of what their canvas does.
class TextScalingScript : public Behaviour {
public:
    /// Any may be left empty.
    Handle<Text> m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText;
    Handle<Text> m_HealthText, m_AmmoText, m_LevelNumberText, m_LevelTimerText, m_EnemyText;
    Handle<Text> m_DeathScriptText, m_DeathNoThanksText, m_DeathTimerText;
    Handle<Text> m_LevelCompletedText1, m_LevelCompletedText2, m_LevelCompletedText3, m_LevelCompletedText4;
    /// Its range is scaled too.
    Handle<NewRadarScript> m_RadarDistance;

private:
    void OnStart() override;
};

}  // namespace quarry
