/*
 * Stands in for two advertising services, with placeholder videos in place of real ones. Both take
 * their supply from the local services' settings and from whether the web is reachable, asked anew
 * at each step. The rewarded video must be loaded before it is shown and reports to a listener,
 * while the ad service answers through a callback for each showing.
 */
#include "engine/online/AdService.h"
#include "engine/online/LocalServices.h"
#include "engine/online/RewardedVideo.h"
#include "engine/online/ServiceScreens.h"
#include "engine/online/Web.h"
#include "engine/scene/Run.h"

namespace quarry {
namespace {

using Videos = LocalServices::Videos;

Videos Supply() {
    return Web::Reachable() ? LocalServices::Instance().videos : Videos::None;
}

class LocalRewardedVideo final : public System, public RewardedVideo {
public:
    void setAppInfo(AppInfo info) override { info_ = std::move(info); }
    void initWithAPIKey(std::string_view) override { initialised_ = true; }

    void setRewardAdListener(Handle<RewardListener> listener) override { listener_ = listener; }
    void removeRewardAdListener() override { listener_ = nullptr; }

    void loadRewardAd() override {
        // The supply is judged when the answer is due, not when the load was asked for, and a
        // failed load also discards a video loaded earlier.
        AnswerLater([this] {
            loaded_ = initialised_ && Supply() != Videos::None;
            Tell(loaded_ ? &RewardListener::onRewardLoaded : &RewardListener::onRewardFailed);
        });
    }

    bool IsRewardAdAvailableToShow() const override { return loaded_ && Supply() == Videos::Plenty; }
    std::string GetRewardAdWinner() const override { return loaded_ ? "Placeholder" : ""; }

    void showRewardAd(int amount, std::string_view rewardName, std::string_view, std::string_view) override {
        if (!IsRewardAdAvailableToShow()) return;
        // One load pays for one showing.
        loaded_ = false;

        // The reward text is built now because `rewardName` is only a view: 50 and "coins" give
        // "50 coins". A watched video reports its reward before the dismissal; one closed early
        // reports the dismissal alone.
        const auto closed = [this, reward = fmt::format("{} {}", amount, rewardName)](bool watched) {
            if (watched) Tell(&RewardListener::onRewardFinished, reward);
            Tell(&RewardListener::onRewardDismissed);
        };
        if (PlaceholderVideo::Play(fmt::format("{}\nby {}", info_.name, info_.publisher), closed)) {
            Tell(&RewardListener::onRewardShown);
        }
    }

private:
    // The listener is looked up at the moment of the news, so one that is gone, or is no entity,
    // simply misses it.
    void Tell(void (RewardListener::*news)(std::string_view), std::string_view msg = {}) {
        if (const auto entity = listener_.As<Entity>()) {
            Guarded(*entity, "rewarded video", [&] { (*listener_.*news)(msg); });
        }
    }

    AppInfo info_;
    Handle<RewardListener> listener_;
    bool initialised_ = false;
    bool loaded_ = false;
};

class LocalAdService final : public System, public AdService {
public:
    bool IsSupported() const override { return true; }
    void Initialize(std::string_view appId, bool) override { initialised_ = !appId.empty(); }
    bool IsInitialized() const override { return initialised_; }

    bool IsReady(std::string_view zone) const override {
        return initialised_ && !zone.empty() && Supply() != Videos::None;
    }

    void Show(std::string_view zone, std::function<void(Result)> done) override {
        const auto closed = [done](bool watched) { done(watched ? Result::Finished : Result::Skipped); };
        // The order matters: `Play` is reached only when the zone is ready and the supply is
        // plentiful. Being ready is not enough, since `IsReady` accepts any supply but `None`.
        // When no video starts, the failure comes later and not from within this call.
        if (!IsReady(zone) || Supply() != Videos::Plenty || !PlaceholderVideo::Play(std::string(zone), closed)) {
            AnswerLater([done] { done(Result::Failed); });
        }
    }

private:
    bool initialised_ = false;
};

}  // namespace

RewardedVideo& RewardedVideo::Get() {
    return Run::Get<LocalRewardedVideo>();
}

AdService& AdService::Get() {
    return Run::Get<LocalAdService>();
}

}  // namespace quarry
