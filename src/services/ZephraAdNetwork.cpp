/*
 * Shows ads through AdService, with zones taken from ZephraAdsSettings. Initialize has to succeed
 * before PlayNormalAd will show anything; PlayAd ends there too. The outcome of an ad arrives
 * later in HandleShowResult.
 */
#include "services/ZephraAdNetwork.h"

#include "engine/online/AdService.h"
#include "level/GamePauseTool.h"
#include "services/AdSettings.h"

namespace quarry::ZephraAdNetwork {
namespace {

void HandleShowResult(AdService::Result result) {
    // Comes before the switch, whose cases all return, so the game resumes after a failed or
    // skipped ad as well as a finished one.
    GamePauseTool::ResumeTheGame();
    switch (result) {
        case AdService::Result::Failed: return Log::Error("--- ZephraAds: The ad failed to be shown. ---");
        case AdService::Result::Skipped:
            return Log::Info("--- ZephraAds: The ad was skipped before reaching the end. ---");
        case AdService::Result::Finished: return Log::Info("--- ZephraAds: The ad was successfully shown. ---");
    }
}

}  // namespace

void Initialize() {
    AdService& ads = AdService::Get();
    if (!ads.IsSupported()) return;

    const ZephraAdsSettings& settings = ZephraAdsSettings::Instance();
    Log::Info("ZephraAds supported, with the settings {} and the application id {}", settings.name, settings.appID);
    ads.Initialize(settings.appID, false);
    Log::Info("ZephraAds initialised: {}", ads.IsInitialized());
}

// A known index can still give an empty string, when its zone is blank in the settings; only an
// index outside 0 to 5 gives none.
std::optional<std::string> GetZoneID(int index) {
    const ZephraAdsSettings& settings = ZephraAdsSettings::Instance();
    switch (index) {
        case 0: return settings.Ad1Launch;
        case 1: return settings.Ad2Menu;
        case 2: return settings.Ad3LevelStart;
        case 3: return settings.Ad4LevelEnd;
        case 4:
        case 5: return settings.Ad5Death;
        default: return std::nullopt;
    }
}

bool PlayAd(std::string_view placementName) {
    // The placement name plays no part in the choice and only appears in the error.
    const std::string& zone = ZephraAdsSettings::Instance().Ad1Launch;
    if (!zone.empty()) return PlayNormalAd(zone);

    Log::Error("Unknown ad placement \"{}\"; Zephra Ads doesn't know what to show.", placementName);
    return false;
}

bool PlayNormalAd(const std::string& zoneID) {
    AdService& ads = AdService::Get();
    if (!ads.IsSupported() || !ads.IsInitialized()) return false;

    const ZephraAdsSettings& settings = ZephraAdsSettings::Instance();
    // Used for the log line only; the call to Show is the same for both kinds.
    const bool rewarded = zoneID == settings.Ad1Launch || zoneID == settings.Ad5Death;
    Log::Info("ZephraAds zone {} ({})", zoneID, rewarded ? "rewarded" : "interstitial");
    if (!ads.IsReady(zoneID)) {
        Log::Info("<color=red>Zephra Ad Fail</color>");
        return false;
    }
    Log::Info("Showing Ad");
    ads.Show(zoneID, HandleShowResult);
    // True means that the ad was requested, not that it was watched. On false HandleShowResult is
    // not passed on, so a caller that paused the game must resume it.
    return true;
}

}  // namespace quarry::ZephraAdNetwork
