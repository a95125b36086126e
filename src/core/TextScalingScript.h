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
    std::vector<Handle<Text>> texts;
    /// Optional: its range is scaled too.
    Handle<NewRadarScript> m_RadarDistance;

private:
    void OnStart() override;
};

}  // namespace quarry
