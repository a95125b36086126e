#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Shows the frame time in a corner while it is enabled; the settings popup has its switch.
class FPSDisplay : public Behaviour {
public:
    /// Smoothed, in seconds.
    float deltaTime = 0;

private:
    void OnFrame() override;
    void OnImmediateDraw() override;
};

}  // namespace quarry
