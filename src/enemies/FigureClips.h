#pragma once

#include <string_view>

namespace quarry {

class Animation;

/// The animation states of enemies on foot.
namespace AnimationName {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Walk = "moveForward";
inline constexpr std::string_view Run = "runNoWeap";
inline constexpr std::string_view RunArmed = "run";
inline constexpr std::string_view Shoot = "multiShot";
inline constexpr std::string_view Fire = "pistolFire";
inline constexpr std::string_view Aim = "pistolAim";
}  // namespace AnimationName

inline constexpr float kFigureFade = 0.3f;

struct FigureClipSpeeds {
    float walk = 1, run = 1, shoot = 1;
};

/// Stops everything, loops all but the shots, and puts the legwork below the gunplay so that both can show at once.
void PrepareFigureClips(Animation& animation, FigureClipSpeeds speeds = {});

}  // namespace quarry
