#pragma once

#include <string>

#include "engine/content/SettingsAsset.h"

namespace quarry {

/// Who publishes the game.
struct StudioSettings : SettingsAsset<StudioSettings> {
    static constexpr std::string_view kName = "StudioSettings";

    enum class Studio { A_Tesselwick };

    /// The splash screen picks its logo by it.
    Studio studio = Studio::A_Tesselwick;
    std::string contactEmail;

    std::string Name() const { return "Battle Tesselwick Studio"; }
    const std::string& Email() const { return contactEmail; }
    const std::string& ContactEmail() const { return contactEmail; }
};

/// Folders for switching a build between two app stores.
struct SwitcherSettings : SettingsAsset<SwitcherSettings> {
    static constexpr std::string_view kName = "SwitcherSettings";

    std::string originPath;
    std::string destinationAmazonPath;
    std::string destinationGooglePath;
    std::string originPathGoogle;
    std::string destinationAmazonPathGoogle;
    std::string destinationGooglePathGoogle;
};

struct IOSAppSettings : SettingsAsset<IOSAppSettings> {
    static constexpr std::string_view kName = "iOSAppSettings";

    std::string iOSStoreID = "Insert number here";
};

}  // namespace quarry
