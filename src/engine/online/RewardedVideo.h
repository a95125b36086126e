#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Handle.h"

namespace quarry {

/// A component that hears from the rewarded-video bridge, on the main thread.
class RewardListener {
public:
    virtual void onRewardLoaded(std::string_view msg) = 0;
    virtual void onRewardFailed(std::string_view msg) = 0;
    virtual void onRewardShown(std::string_view msg) = 0;
    /// The video was watched to its end.
    virtual void onRewardFinished(std::string_view msg) = 0;
    /// It was closed, watched or not.
    virtual void onRewardDismissed(std::string_view msg) = 0;

protected:
    ~RewardListener() = default;
};

/// The bridge to a network of rewarded videos. Nothing loads before it has been initialised.
class RewardedVideo {
public:
    struct AppInfo {
        std::string name;
        std::string publisher;
        std::string domain;
        std::string publisherDomain;
        std::string storeAddress;
        std::string category;
    };

    /// The run's. Its videos are a placeholder panel.
    static RewardedVideo& Get();

    virtual void setAppInfo(AppInfo info) = 0;
    virtual void initWithAPIKey(std::string_view apiKey) = 0;

    /// There is one listener at a time.
    virtual void setRewardAdListener(Handle<RewardListener> listener) = 0;
    virtual void removeRewardAdListener() = 0;

    /// Answers later with `onRewardLoaded` or `onRewardFailed`.
    virtual void loadRewardAd() = 0;
    virtual bool IsRewardAdAvailableToShow() const = 0;
    /// The network that supplied the loaded video.
    virtual std::string GetRewardAdWinner() const = 0;
    virtual void showRewardAd(int amount, std::string_view rewardName, std::string_view userId,
                              std::string_view secretKey) = 0;

protected:
    ~RewardedVideo() = default;
};

}  // namespace quarry
