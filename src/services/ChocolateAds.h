#pragma once

#include <string>

#include "engine/online/RewardedVideo.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// Where a rewarded video is asked for; it decides how a missing connection is announced.
enum class RewardPlace { SaveMe, EarnAmmo, FreeCubes, powerUp };

/// The lasting rewarded-video service. It remembers only the latest request.
class ChocolateAds : public Behaviour, public RewardListener {
public:
    std::string ApiKey;

    static Handle<ChocolateAds> Instance() { return instance_; }

    /// `action` runs once the video has been watched, or when one was loaded and cannot be shown. It does not run
    /// when no video loads, nor without a connection, which opens the no-internet popup instead.
    void LoadRewardAd(Callback<> action, RewardPlace rewardPlace);
    /// Shows the loaded video or, with none ready, gives the latest request's reward.
    void ShowRewardAd();

    void onRewardLoaded(std::string_view msg) override;
    void onRewardFailed(std::string_view msg) override;
    void onRewardShown(std::string_view msg) override;
    void onRewardFinished(std::string_view msg) override;
    void onRewardDismissed(std::string_view) override {}

    void UnRegisterAdListener();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Handle<ChocolateAds> instance_;

    Callback<> giveReward_;
};

/// For test controls: shows a video directly.
class AdDriver : public Behaviour {
public:
    void ShowAd(std::string_view placementName);
};

}  // namespace quarry
