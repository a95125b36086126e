#pragma once

#include <string>

#include "engine/content/SettingsAsset.h"

// The settings of the ad networks that earlier builds used.

namespace quarry {

struct ZephraAdsSettings : SettingsAsset<ZephraAdsSettings> {
    static constexpr std::string_view kName = "ZephraAdsSettings";

    std::string appID;
    std::string iOSAppID;
    /// Zones.
    std::string Ad1Launch;
    std::string Ad2Menu;
    std::string Ad3LevelStart;
    std::string Ad4LevelEnd;
    std::string Ad5Death;
    bool ShowTestAds = false;
};

struct VungleSettings : SettingsAsset<VungleSettings> {
    static constexpr std::string_view kName = "VungleSettings";

    std::string androidAppId;
    std::string iosAppId;
    std::string windowsAppId;
};

struct HeyzapSettings : SettingsAsset<HeyzapSettings> {
    static constexpr std::string_view kName = "HeyzapSettings";

    bool overrideCompanyStudio = false;
    /// One of the ten publisher accounts, from 0.
    int studio = 0;
};

/// Names of templates.
struct AdDebuggingSettings : SettingsAsset<AdDebuggingSettings> {
    static constexpr std::string_view kName = "AdDebuggingSettings";

    std::string diagnosticCanvas;
    std::string diagnosticLine;
    std::string textOutputLine;
};

}  // namespace quarry
