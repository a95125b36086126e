/*
 * Runs rewarded videos through one lasting listener on the video bridge. LoadRewardAd stores the
 * reward action and asks for a video; the bridge answers through the onReward callbacks, where a
 * loaded video is shown at once and a finished one runs the stored action. Because there is a
 * single slot for that action, a new request replaces the one before it. Without a connection no
 * video is requested, and the shell's popup opens instead.
 */
#include "services/ChocolateAds.h"

#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "level/UISaveMe.h"
#include "services/Connectivity.h"
#include "services/OnlineSettings.h"

namespace quarry {
namespace {

RewardedVideo::AppInfo AppInfo() {
    const OnlineSettings& settings = OnlineSettings::Instance();
    return {.name = "Quarry Caper",
            .publisher = "Velmora Works Studio",
            .domain = Application::Identifier(),
            .publisherDomain = settings.publisherDomain,
            .storeAddress = settings.StorePage(Application::Identifier()),
            .category = "IAB1"};
}

// Prepares the screen behind the popup according to where the video was asked for, then opens the
// popup. A value outside the enum returns early and opens nothing.
void ShowNoInternet(UIManager& shell, RewardPlace place) {
    switch (place) {
        case RewardPlace::SaveMe: shell.saveMe->PauseCounter(true); break;
        case RewardPlace::EarnAmmo:
            shell.pausePanel->SetActive(true);
            // A time scale of 0 halts game time while the pause panel is up.
            Time::SetScale(0);
            break;
        case RewardPlace::FreeCubes: shell.object().SetActive(true); break;
        case RewardPlace::powerUp: break;
        default: return;
    }
    shell.noInternetPopUp->SetActive(true);
}

}  // namespace

REFLECT_ENUM(RewardPlace, SaveMe, EarnAmmo, FreeCubes, powerUp);
REFLECT(ChocolateAds, CONFIGURED(ApiKey),
        OPERATIONS(ShowRewardAd, onRewardLoaded, onRewardFailed, onRewardShown, onRewardFinished, onRewardDismissed,
                   UnRegisterAdListener));
REFLECT(AdDriver, OPERATIONS(ShowAd));

void ChocolateAds::OnCreate() {
    // A later copy leaves the bridge alone, so the first one stays the listener and its settings
    // stay in force.
    if (instance_) return;
    instance_ = this;
    object().KeepAcrossLoads();

    Log::Info("Chocolate SDK initialize...");
    RewardedVideo& bridge = RewardedVideo::Get();
    bridge.setAppInfo(AppInfo());
    bridge.initWithAPIKey(ApiKey);
    bridge.setRewardAdListener(this);
}

void ChocolateAds::OnDestroy() {
    // A copy that never became the instance must not remove the real one's listener. A handle that
    // already reads as empty does not block the removal.
    if (instance_ && instance_.Find() != this) return;
    Log::Info("OnDestroy Remove Ad event listener");
    UnRegisterAdListener();
}

void ChocolateAds::UnRegisterAdListener() {
    RewardedVideo::Get().removeRewardAdListener();
}

void ChocolateAds::LoadRewardAd(Callback<> action, RewardPlace rewardPlace) {
    // Stored before the connection is checked, so even a request that fails offline replaces the
    // previous action.
    giveReward_ = std::move(action);
    Log::Info("TST_ Request Chocolate Reward...");
    if (InternetConnection::HasConnection()) {
        RewardedVideo::Get().loadRewardAd();
    } else if (const auto shell = UIManager::Instance()) {
        ShowNoInternet(*shell, rewardPlace);
    }
}

void ChocolateAds::ShowRewardAd() {
    // Also reached without a preceding load, through AdDriver. The reward is then still the action
    // that LoadRewardAd stored last.
    if (RewardedVideo::Get().IsRewardAdAvailableToShow()) {
        Log::Info("TST_ Show Reward Ad...");
        RewardedVideo::Get().showRewardAd(30, "coin", "Chocolate1", OnlineSettings::Instance().videoSecretKey);
    } else {
        Log::Info("TST_ GIVE REWARD CAUSE THERE IS NO FILL");
        giveReward_();
    }
}

void ChocolateAds::onRewardLoaded(std::string_view) {
    Log::Info("TST_ Rewarded Ad Winner: {}", RewardedVideo::Get().GetRewardAdWinner());
    ShowRewardAd();
}

// Only logs. The action stays stored, unpaid, until another request replaces it or a later video
// pays it.
void ChocolateAds::onRewardFailed(std::string_view) {
    Log::Info("TST_ Rewarded Ad: no-fill");
}

void ChocolateAds::onRewardShown(std::string_view) {
    Log::Info("TST_ REWARD SHOWN");
}

void ChocolateAds::onRewardFinished(std::string_view msg) {
    Log::Info("TST_ GIVE REWARD {}", msg);
    giveReward_();
}

// The placement name goes to the log and has no influence on which video is shown.
void AdDriver::ShowAd(std::string_view placementName) {
    Log::Info("Request to show ad {}", placementName);
    ChocolateAds::Instance()->ShowRewardAd();
}

}  // namespace quarry
