#pragma once

#include <array>
#include <string>

#include "engine/content/SettingsAsset.h"

namespace quarry {

/// Every address and identifier of the outside services.
struct OnlineSettings : SettingsAsset<OnlineSettings> {
    static constexpr std::string_view kName = "OnlineSettings";
    static constexpr int kBoardCount = 6;

    /// Base addresses, without a slash at the end.
    std::string settingsServer;
    std::string messageServer;
    std::string cascadeServer;
    std::string eventServer;
    /// Holds the catalogue of the extra levels.
    std::string contentServer;
    std::string storeHost;

    /// The page that is fetched once to learn whether there is an internet.
    std::string probeAddress;
    /// Of levels 1 to 6.
    std::array<std::string, kBoardCount> leaderboards;
    std::string partnerIdentifier;
    std::string publisherDomain;
    /// The rewarded-video network's; never to be logged.
    std::string videoSecretKey;
    /// By `LaunchController::Studio`.
    std::array<std::string, 4> studioEmails;

    /// Empty for a level that has no board.
    std::string BoardOfLevel(int level) const;
    std::string StorePage(std::string_view applicationIdentifier) const;
};

}  // namespace quarry
