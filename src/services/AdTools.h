#pragma once

#include <string>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/scene/Behaviour.h"
#include "services/AdStatusCallback.h"

// What remains of the ad integrations of earlier builds. None of it takes part in play.

namespace quarry {

class Image;
class Text;

/// The ad networks' identifiers. A stored text of an identifier's name takes the place of the configured one.
class AdInitializations : public Behaviour {
public:
    std::string ChartDroidId;
    std::string ChartDroidSignature;
    std::string ChartAppleId;
    std::string ChartAppleSignature;
    std::string VungleDroidId;
    std::string VungleAppleId;
    std::string TapDroidAppId;
    std::string TapDroidAppSecret;
    std::string TapDroidCurrency;
    std::string TapAppleAppId;
    std::string TapAppleAppSecret;
    std::string TapAppleCurrency;

    /// What the builds that showed these networks' ads were set to do.
    bool ShowInterstitial = false;
    bool ShowMoreGames = false;
    bool ShowVungleVideo = false;
    int NumGameLaunchesBeforeAdsShown = 0;
    /// The launches counted by the builds that showed ads; nothing counts them now.
    int numberOfTimesPlayed = 0;

private:
    void OnStart() override;
};

/// A network that no build has a key for.
class HeyzapAdNetwork : public Behaviour {
public:
    static inline const std::string HeyzapID;
};

/// How a screen of those builds listened to rewarded videos: it hears nothing, and each control does nothing.
class ExampleScript : public Behaviour, public AdStatusCallback {
public:
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}
    void ShowAd() {}
    void ShowInterstitialAd() {}
    void RewardFunction() {}
};

/// One row of the ad test table. Its labels are, in order: time, network, placement and result.
class AdDebugLine : public Behaviour {
public:
    void SetCurrentTime();
    void SetProvider(std::string name) { SetCell(1, std::move(name)); }
    void SetPlacement(std::string name) { SetCell(2, std::move(name)); }
    void SetResult(std::string result) { SetCell(3, std::move(result)); }
    void MakeHeader();

    AdDebugLine& HighlightLine();
    void Unhighlight();

private:
    void OnCreate() override;

    void SetCell(int column, std::string text);

    std::vector<Handle<Text>> labels_;
    Handle<Image> background_;
    Color plainColor_;
};

class AdTesterButton : public Behaviour {
public:
    static void LoadAdTestScene();
};

/// Lets a host's banner hear that it should fold away.
struct Interop {
    static inline RunStatic<Event<>> CollapseAdControl;

    static void RaiseCollapsedAdControl() { CollapseAdControl->Raise(); }
};

}  // namespace quarry
