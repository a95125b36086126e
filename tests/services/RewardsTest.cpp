/*
 * Checks reward videos, the rating question, event counts, settings and the hand-over to a partner
 * game by running scenes and reading what they leave behind: log lines, stored preferences, opened
 * links and sent events. Preferences outlast a restart within a test, and several tests rely on
 * that to tell what belongs to a run from what is kept. Where game time is set to zero, the waits
 * show that the feature runs on real time.
 */
#include <filesystem>

#include "core/BackButton.h"
#include "core/SceneManagement.h"
#include "core/UIGamePlay.h"
#include "core/UIManager.h"
#include "engine/online/Analytics.h"
#include "engine/online/Links.h"
#include "engine/reflect/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "level/UISaveMe.h"
#include "services/AdSettings.h"
#include "services/AdTools.h"
#include "services/AnalyticsManager.h"
#include "services/ChocolateAds.h"
#include "services/LaunchController.h"
#include "services/OnlineSettings.h"
#include "services/RateUsManager.h"
#include "services/ServicesTest.h"
#include "services/StudioSettings.h"
#include "services/TransitionSaveSystem.h"
#include "services/ZephraAdNetwork.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoTest : public ServicesTest {
protected:
    /// The reward belongs to an object of the open scene.
    void Ask(std::string name, RewardPlace place = RewardPlace::FreeCubes) {
        // The reward is bound to an object made in the scene that is open now. Once that scene is
        // replaced the reward has no owner left, and it must not be paid.
        const Callback<> reward(Object::Create("Asker").Find(), [this, name] { rewards.push_back(name); });
        ChocolateAds::Instance()->LoadRewardAd(reward, place);
        Frames(2);
    }

    // Names of the requests that paid, in order of payment. The list belongs to the test and not
    // to the game, so it survives a quit between two runs.
    std::vector<std::string> rewards;
};

TEST_F(VideoTest, OnlyTheLatestRequestIsRewardedAndOnlyForAWholeVideo) {
    Open("Menu");
    // A second copy of the ad component appears and goes again with its scene; the requests below
    // must still be served through the instance.
    OpenObjects("Later copy: {ChocolateAds: {}}");
    Open("Menu");
    Time::SetScale(0);
    Ask("first");
    // The second request arrives before the first video has finished and takes its place, so just
    // one reward is paid, and only when the video ends.
    Ask("second");
    EXPECT_TRUE(Shown("Advertisement"));
    EXPECT_THAT(rewards, IsEmpty());
    Seconds(8);
    EXPECT_THAT(rewards, ElementsAre("second"));

    // A skipped video, one left with the back key and one whose scene is replaced are three ways
    // to end early, and none of them may add a reward.
    Ask("skipped");
    Tap("Skip video");
    Ask("backed out of");
    BackButton::Press();
    Ask("left behind");
    Open("Tutorial");
    // This wait gives a late reward from the abandoned video time to show up in the list.
    Seconds(4);
    EXPECT_THAT(rewards, ElementsAre("second"));
    EXPECT_FALSE(Shown("Advertisement"));
    EXPECT_EQ(Logged(OnlineSettings::Instance().videoSecretKey), 0);
}

TEST_F(VideoTest, AFailedLoadGivesNothingButAVideoThatCannotBeShownPays) {
    // "None" fails while loading and pays nothing. "Expired" loads but cannot be shown, and the
    // player is paid all the same. Neither opens a window, and the rewards of both runs gather in
    // one list.
    for (const char* supply : {"None", "Expired"}) {
        Quit();
        Configure("LocalServices", std::string("videos: ") + supply);
        Open("Menu");
        Ask(supply);
        EXPECT_FALSE(Shown("Advertisement") || Shown("No internet"));
    }
    EXPECT_THAT(rewards, ElementsAre("Expired"));
}

TEST_F(VideoTest, OfflineTheNoInternetPopupOpensInstead) {
    options.offline = true;
    Open("WeaponUpgrade");
    // A place with the value 4 opens no popup here, whereas the free cubes asked for below open it
    // even with the UI manager's object inactive.
    Ask("nowhere", static_cast<RewardPlace>(4));
    EXPECT_FALSE(Shown("No internet"));

    UIManager::Instance()->object().SetActive(false);
    Ask("cubes");
    EXPECT_TRUE(Shown("No internet"));
    Tap("Understood");
    EXPECT_FALSE(Shown("No internet"));
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(VideoTest, OfflineInALevelTheCountdownOrTheGameWaitsForThePlayer) {
    options.offline = true;
    Open("Level2Arena");
    const UIManager& shell = *UIManager::Instance();
    Ask("ammo", RewardPlace::EarnAmmo);
    EXPECT_EQ(Time::Scale(), 0);
    // The first press closes the popup but leaves the game paused behind it, with the pause panel
    // open. It takes the second press to set the time scale back to 1.
    BackButton::Press();
    EXPECT_FALSE(Shown("No internet"));
    EXPECT_TRUE(shell.pausePanel->Active());
    BackButton::Press();
    EXPECT_EQ(Time::Scale(), 1);

    UIManager::Instance()->OpenRevivePopup();
    Ask("life", RewardPlace::SaveMe);
    // The popup must still be open after two and a half seconds, with closeSeconds at 0 and no
    // life paid out.
    Seconds(2.5f);
    EXPECT_TRUE(Shown("No internet"));
    EXPECT_EQ(shell.saveMe->closeSeconds, 0);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(VideoTest, TheTestScreenSendsEventsAndFillsItsTable) {
    OpenObjects("Button: {AdTesterButton: {}}");
    Named("Button").Send("LoadAdTestScene");
    Frames(3);
    EXPECT_TRUE(Shown("Showed ad?"));
    // The video button stays hidden until the tools are toggled, so the order of the taps below
    // matters.
    EXPECT_FALSE(Shown("Show video"));

    Tap("Toggle tools");
    Tap("Revive yes");
    Tap("Show video");
    // Each line is expected exactly once, so a tap that sent its event twice would fail as well.
    EXPECT_EQ(Logged("ADEVENT y 0 revive_me"), 1);
    EXPECT_EQ(Logged("THERE IS NO FILL"), 1);
    EXPECT_TRUE(Shown("@ 0s"));
}

TEST_F(VideoTest, TheDormantNetworkPlaysOnceItIsInitialised) {
    Open("Menu");
    // The same call is refused before the initialisation and accepted after it, so nothing but
    // that step makes the difference.
    EXPECT_FALSE(ZephraAdNetwork::PlayAd("any"));
    ZephraAdNetwork::Initialize();
    EXPECT_EQ(ZephraAdNetwork::GetZoneID(5), "death");
    ASSERT_TRUE(ZephraAdNetwork::PlayAd("any"));
    Seconds(4);
    EXPECT_EQ(Logged("The ad was successfully shown"), 1);

    // Stored values compete with configured ones here. The stored text wins for TapDroidAppId,
    // while VungleAppleId has nothing stored and keeps its configured value. ShowVungleVideo is a
    // flag, and the text stored under its name does not change it.
    Preferences::SetText("TapDroidAppId", "stored");
    Preferences::SetText("ShowVungleVideo", "stored");
    Preferences::SetInt("NumberOfTimesPlayed", 4);
    OpenObjects(R"(
Ids: {AdInitializations: {TapDroidAppId: configured, VungleAppleId: configured, ShowVungleVideo: true,
      NumGameLaunchesBeforeAdsShown: 3}}
Older: {HeyzapAdNetwork: {}, ExampleScript: {}})");
    const AdInitializations& ids = Named<AdInitializations>("Ids");
    EXPECT_EQ(ids.TapDroidAppId, "stored");
    EXPECT_EQ(ids.VungleAppleId, "configured");
    EXPECT_TRUE(ids.ShowVungleVideo);
    EXPECT_FALSE(ids.ShowInterstitial);
    EXPECT_EQ(ids.NumGameLaunchesBeforeAdsShown, 3);
    // The number equals the stored 4, so creating the component does not count as another launch.
    EXPECT_EQ(ids.numberOfTimesPlayed, 4);

    EXPECT_EQ(HeyzapAdNetwork::HeyzapID, "");
    // The result tells whether some component on the object took the operation, which is looked up
    // by its name.
    EXPECT_TRUE(Named("Older").Send("onVideoAdWatched", 1));
    for (const char* operation : {"onVideoFailed", "ShowAd", "ShowInterstitialAd", "RewardFunction"}) {
        EXPECT_TRUE(Named("Older").Send(operation)) << operation;
    }
}

TEST_F(VideoTest, EveryOlderListenerOfVideosTakesBothResultsByName) {
    for (const char* name :
         {"FPSPlayer", "CompletedLevelScript", "EarnAmmoScript", "SaveLifeScript", "PowerUpManager", "SuitUpgrade",
          "UIMenu", "UIWeaponUpgradeScreen", "UIWeaponUpgradePopup", "GuiTemp", "ExampleScript"}) {
        SCOPED_TRACE(name);
        const ClassInfo* type = FindClass(name);
        ASSERT_TRUE(type && type->make);
        // The listener is built on its own, without an object or a scene, so both handlers have to
        // cope with having nothing around them.
        const std::unique_ptr<Component> listener = type->make();
        EXPECT_TRUE(dynamic_cast<AdStatusCallback*>(listener.get()));
        const auto call = [&](std::string_view operation, std::span<const Value> arguments) {
            // Matching the arguments as well as the name picks the right one where a name is
            // declared with different parameters.
            const auto found = std::ranges::find_if(type->operations, [&](const Operation& declared) {
                return declared.name == operation && declared.Accepts(arguments);
            });
            if (found == type->operations.end()) return false;
            // Casting to void* dynamically gives the start of the complete object. A listener has
            // more than one base, so its Component part need not begin at that address, and
            // passing the base pointer could make the call work on the wrong memory.
            found->call(dynamic_cast<void*>(listener.get()), arguments);
            return true;
        };
        const Value result[] = {1};
        EXPECT_TRUE(call("onVideoAdWatched", result));
        EXPECT_TRUE(call("onVideoFailed", {}));
    }
}

class RateUsTest : public ServicesTest {
protected:
    // No level is played: the rating question is switched on directly, and one frame lets it start
    // or decide not to ask.
    void WinALevel() {
        Open("Level2");
        UIManager::Instance()->rateUsGameObject->SetActive(true);
        Frames(1);
    }
    bool ReachesTheMap() {
        return Until([] { return SceneManagement::Name() == "LevelSelect"; });
    }
};

TEST_F(RateUsTest, ThreeStarsLeadToAMailAndTheQuestionIsNotAskedAgain) {
    WinALevel();
    Tap("Star 3");
    Tap("Confirm rating");
    // The link is percent-encoded: %20 is a space, %0A a line break and %2C a comma. Only its
    // start and its end are compared, so the wording between them may change freely.
    EXPECT_THAT(Links::Opened(),
                ElementsAre(testing::AllOf(
                    testing::StartsWith("mailto:support@tesselwick.example?subject=Customer%20Feedback&body=Tell%20us"),
                    testing::EndsWith("bugs%21%0ABundleID%20com.ferrolark.quarrycaper%201.0.0%2C%20BVC%20"))));
    // The stars are numbered from 0, so a rating of three sets Star2 and not Star3. The default of
    // -1 shows that Star3 was really stored as 0 and is not just absent.
    EXPECT_EQ(Preferences::GetInt("Star2"), 1);
    EXPECT_EQ(Preferences::GetInt("Star3", -1), 0);

    Quit();
    WinALevel();
    EXPECT_FALSE(Shown("Rate us"));
    EXPECT_TRUE(ReachesTheMap());

    // The question no longer comes by itself, but the settings can still open it, and it then
    // shows the stored rating: the third star gold, the fourth grey.
    Restart();
    Tap("Settings button");
    Seconds(0.3f);
    Tap("Rate button");
    const auto& popup = Named<RateUsManager>("Rate us");
    EXPECT_TRUE(popup.Running());
    EXPECT_EQ(popup.m_Stars[2]->sprite, popup.m_GoldStar);
    EXPECT_EQ(popup.m_Stars[3]->sprite, popup.m_GreyStar);
}

TEST_F(RateUsTest, FourStarsLeadToTheStoreByThemselvesEvenWhilePaused) {
    WinALevel();
    Time::SetScale(0);
    Tap("Star 4");
    // Nothing has opened after 6.8 seconds, and the store has after 7.2, so it opens about seven
    // seconds after the tap, with no confirmation and although game time stands still.
    Seconds(6.8f);
    EXPECT_THAT(Links::Opened(), IsEmpty());
    Seconds(0.4f);
    EXPECT_THAT(Links::Opened(), ElementsAre("https://store.example/store/apps/details?id=com.ferrolark.quarrycaper"));
}

TEST_F(RateUsTest, TheBackKeyGoesOnToTheMapAndTheNextLevelHasItsCrosshair) {
    WinALevel();
    // The pointer is taken once and used again after two scene changes, so the last check concerns
    // the same crosshair and not a new one.
    const auto crosshairs = UIManager::Instance()->GamePlay()->normal.crosshairs;
    EXPECT_FALSE(crosshairs->Running());
    BackButton::Press();
    EXPECT_TRUE(ReachesTheMap());
    // Leaving with the back key is no answer, so nothing is stored that would stop the question
    // from coming back.
    EXPECT_FALSE(Preferences::Has("DontAsk"));

    Open("Level2");
    EXPECT_TRUE(crosshairs->Running());
}

TEST_F(ServicesTest, VideosAreCountedOverAllRunsThisRunAndThisLevel) {
    // Counts one video, sends the event and reads the three numbers back from the event last sent,
    // in the order total, session, level.
    const auto watch = [] {
        AnalyticsManager::Instance()->IncrementAmmoWatches();
        AnalyticsManager::Instance()->SendOffAmmoVideos();
        const auto value = [](const char* name) { return Analytics::LastValue("AmmoVideoWatched", name).Number(); };
        return std::vector{value("Total"), value("Session"), value("Level")};
    };
    Open("Level2");
    watch();
    Restart("Level2");
    // The video before the restart counts towards the total alone, which gives 2, 1, 1. Opening
    // the level again later resets just the last number, which gives 4, 3, 1.
    EXPECT_THAT(watch(), ElementsAre(2, 1, 1));
    EXPECT_THAT(watch(), ElementsAre(3, 2, 2));
    Open("Level2");
    EXPECT_THAT(watch(), ElementsAre(4, 3, 1));
    EXPECT_EQ(Preferences::GetInt("AVWTotal"), 4);
}

TEST_F(ServicesTest, ScenesAreReportedByName) {
    for (const char* scene : {"Tutorial", "Menu", "LevelSelect", "Menu", "LevelSelect", "Level12", "Level2"})
        Open(scene);
    // A scene added to the open one must leave the counts below as they are.
    SceneManagement::Load("Tutorial", LoadMode::Additive);
    Frames(2);

    // The menu is counted on both of its visits, but the level selection only once although it is
    // opened twice.
    EXPECT_EQ(Analytics::Count("MainMenu"), 2);
    for (const char* event : {"LevelSelect", "LevelSStarted", "Level12Started", "Level2Started"}) {
        EXPECT_EQ(Analytics::Count(event), 1) << event;
    }
}

TEST_F(ServicesTest, TheSessionCountsRealSecondsAndALongGapAsOne) {
    Open("Menu");
    Time::SetScale(0);
    Seconds(3.5f);
    // Of 3.5 real seconds the three whole ones count, even with game time stopped.
    EXPECT_EQ(SessionTimer::Instance()->seconds, 3);
    // A single frame of 60 seconds may add at most one, so a long gap does not pass for play time.
    Game().Frame(60);
    EXPECT_LE(SessionTimer::Instance()->seconds, 4);
}

TEST_F(ServicesTest, ALaterCopyOfTheServicesGoesBeforeItCanTakeOver) {
    Open("Menu");
    // Both instances are noted before the copy exists, so the comparison shows that the first ones
    // stay in charge.
    const auto launch = LaunchController::Instance();
    const auto analytics = AnalyticsManager::Instance();
    OpenObjects("Copy: {base: online/services}");
    EXPECT_EQ(LaunchController::Instance(), launch);
    EXPECT_EQ(AnalyticsManager::Instance(), analytics);
    EXPECT_EQ(Preferences::GetInt("MobileDevice") + Preferences::GetInt("ZephraPro"), 2);
}

TEST_F(ServicesTest, ASettingsAssetThatIsMissingOrOfAnotherKindHasItsDefaults) {
    Game();
    EXPECT_EQ(GetResourceInstance<IOSAppSettings>("Missing")->iOSStoreID, "Insert number here");
    EXPECT_EQ(GetResourceInstance<StudioSettings>("OnlineSettings")->ContactEmail(), "");
    // Both lookups fall back on defaults, but just one error is reported for the two. Taking the
    // errors also removes them from the list.
    EXPECT_EQ(TakeErrors().size(), 1);

    for (const std::string& name :
         {VungleSettings::Instance().name, HeyzapSettings::Instance().name, AdDebuggingSettings::Instance().name,
          SwitcherSettings::Instance().name, IOSAppSettings::Instance().name}) {
        EXPECT_NE(name, "") << "a shipped one has fallen back on its defaults";
    }
}

TEST_F(ServicesTest, TheHandOverStaysOpenUntilThePluginHasTakenItsRecord) {
    Configure("LocalServices", "partner: Absent");
    Open("Menu");
    TransitionSaveSystem::TemporalSaveGame();
    // Without a partner game the flag is not written at all, so a later run can still do the
    // hand-over.
    EXPECT_FALSE(Preferences::Has("TransitionFinished"));

    Configure("LocalServices", "partner: Waiting");
    // A directory that is not empty blocks the record's path, so writing fails. The restart alone
    // logs the problem, which shows that the start of the game makes its own attempt.
    std::filesystem::create_directories(PathOf("partner-game.json/in the way"));
    Restart();
    EXPECT_EQ(Logged("There was a problem when saving the game"), 1);
    TransitionSaveSystem::TemporalSaveGame();
    // The default of -1 tells a stored 0, meaning tried but unfinished, from a flag that was never
    // written.
    EXPECT_EQ(Preferences::GetInt("TransitionFinished", -1), 0);

    std::filesystem::remove_all(PathOf("partner-game.json"));
    Restart();
    ASSERT_TRUE(Until([] { return Preferences::GetInt("TransitionFinished") == 1; })) << "it needs no tap";
    EXPECT_THAT(*ReadWholeFile(PathOf("partner-game.json")), testing::HasSubstr(R"("chest": "basic")"));
}

}  // namespace
}  // namespace quarry
