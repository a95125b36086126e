/*
 * Lists the configurable settings and derives a level's board and an application's store page from
 * them.
 */
#include "services/OnlineSettings.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(OnlineSettings,
        CONFIGURED(settingsServer, messageServer, cascadeServer, eventServer, contentServer, storeHost, probeAddress,
                   leaderboards, partnerIdentifier, publisherDomain, videoSecretKey, studioEmails));

std::string OnlineSettings::BoardOfLevel(int level) const {
    // Levels count from 1 and the array from 0: level 6 gives `leaderboards[5]`, while 0 and 7
    // give an empty string.
    return level >= 1 && level <= kBoardCount ? leaderboards[level - 1] : std::string();
}

std::string OnlineSettings::StorePage(std::string_view applicationIdentifier) const {
    return fmt::format("{}/store/apps/details?id={}", storeHost, applicationIdentifier);
}

}  // namespace quarry
