#pragma once

#include <functional>
#include <string>

#include "engine/content/SettingsAsset.h"

namespace quarry {

/// How the services that run on this machine, in place of outside ones, behave.
struct LocalServices : SettingsAsset<LocalServices> {
    static constexpr std::string_view kName = "LocalServices";

    enum class Videos {
        Plenty,
        None,     ///< no load succeeds
        Expired,  ///< a video loads, and is gone when it should be shown
    };
    enum class Partner {
        Absent,  ///< the plugin cannot be reached
        Idle,
        Waiting,  ///< it asks for this game's progress
    };

    /// Real time that an answer takes; at least a frame.
    float answerSeconds = 0;
    std::string playerName = "Player";
    Videos videos = Videos::Plenty;
    Partner partner = Partner::Idle;
};

/// Calls `answer` at the start of a later frame, as an outside service would. Answers keep their order.
void AnswerLater(std::function<void()> answer);

}  // namespace quarry
