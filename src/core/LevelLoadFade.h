#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// One fade of the whole screen, on game time, after which its object is gone. Spawn `shell/level-fade` for each.
class LevelLoadFade : public Behaviour {
public:
    /// Either uncovers the level, or covers it and then loads it again.
    void FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn);

private:
    Routine FadeIn(float fadeLength);
    Routine FadeOut(float fadeLength);
    Routine Blend(float fromAlpha, float toAlpha, float fadeLength);
};

}  // namespace quarry
