/*
 * Sets loop mode, layer and speed of an enemy's clips by their names.
 */
#include "enemies/FigureClips.h"

#include "engine/animation/Animation.h"

namespace quarry {

void PrepareFigureClips(Animation& animation, FigureClipSpeeds speeds) {
    using namespace AnimationName;
    for (AnimationState& state : animation.States()) {
        const std::string& name = state.Name();
        const bool running = name == Run || name == RunArmed;
        state.wrapMode = name == Shoot || name == Fire ? WrapMode::Once : WrapMode::Loop;
        state.layer = name == Idle || name == Walk || running ? -1 : 0;
        // So "run" loops on layer -1 at `speeds.run`, "multiShot" plays once on layer 0 at
        // `speeds.shoot`, and "pistolFire" plays once at speed 1.
        state.speed = running ? speeds.run : name == Walk ? speeds.walk : name == Shoot ? speeds.shoot : 1;
    }
    animation.Stop();
}

}  // namespace quarry
