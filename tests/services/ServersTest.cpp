/*
 * Runs the game against a local server and checks what it asks for, what it makes of the replies
 * and what it keeps for later runs. Most tests first point settings at the server, then lay down
 * replies by path, then start a run, because the changed settings must be in place before the run
 * that reads them. The replies and the list of requests outlive a restart, so one test can compare
 * several runs. Downloads end in their own time, so the checks wait on the log, the preferences or
 * the request list before they look at a result.
 */
#include "engine/base/Log.h"
#include "engine/online/Analytics.h"
#include "engine/online/Links.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "services/BalanceCentral.h"
#include "services/Cascade.h"
#include "services/Connectivity.h"
#include "services/DevMessage.h"
#include "services/QuillonDataManager.h"
#include "services/ServicesTest.h"
#include "support/LoopbackServer.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

// Replies are laid down under the bare path, while the game adds "?q=" and the time to this one
// and the next. The server therefore has to find a reply by the path without its query.
constexpr char kBalancePath[] = "/DynamicVariables/com.ferrolark.quarrycaper/balance-settings.json";
constexpr char kMessagePath[] = "/MessageSystem/com.ferrolark.quarrycaper/dev-message.json";
constexpr char kCascadePath[] = "/api/cascade/com.ferrolark.quarrycaper";
constexpr char kCacheFile[] = "DynamicBalanceSettings.json";

/// Replies that are no use to any reader.
std::vector<std::string> Nonsense() {
    // Some of these are broken JSON, others are well formed but of the wrong shape: an array, an
    // object without a wanted member, 30,000 nested arrays with more members behind them, and a
    // text of 3 MiB. The empty reply needs care in callers that search the log for what was sent.
    return {"",
            "<html>Service unavailable</html>",
            "[1, 2]",
            R"({"error": "no such game"})",
            R"({"level2_aiDamage": 1)",
            "{\"a\": \"\xff\"}",
            R"({"a": )" + std::string(30'000, '[') + std::string(30'000, ']') + R"(, "b": 1, "c": 2})",
            R"({"a": ")" + std::string(3 << 20, 'x') + R"("})"};
}

class ServersThreadedTest : public ServicesTest {
protected:
    /// Sends the requests of the named settings to the server.
    void UseServerFor(std::initializer_list<const char*> settings) {
        std::string changes;
        // The settings share one address, so the server tells the requests apart by path alone.
        for (const char* setting : settings) changes += fmt::format("{}: {}\n", setting, server.Address());
        Configure("OnlineSettings", changes);
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        // The list runs on over restarts, and its order is that of arrival, which differs from run
        // to run when several requests are under way at once.
        for (const auto& request : server.Requests()) targets.push_back(request.target);
        return targets;
    }

    /// The raise of enemy damage in level 2 on a new run, once its download has ended.
    float DamageAfterRestart() {
        Restart("Level2");
        // The text may also come from the cache or the content folder, so this wait ends on an
        // offline start and after a useless reply too.
        EXPECT_TRUE(Until([] { return !BalanceCentral::Instance()->jsonToRead.empty(); }));
        return BalanceCentral::Instance()->GetAIDamage();
    }

    /// Starts a new run in the menu on which the server sends `reply`.
    bool MessageShows(const std::string& reply) {
        server.Serve(kMessagePath, reply);
        // An arrival is either the line for a failed download or the reply as the log prints it.
        // An empty reply has no text to look for, so it can be noticed by the first line only.
        const auto arrivals = [&] {
            return Logged("NO INTERNET, NO MESSAGE") + (reply.empty() ? 0 : Logged(Log::Printable(reply)));
        };
        // Counted before the restart, since lines of earlier runs are still in the log and the
        // same reply may be sent twice.
        const int before = arrivals();
        Restart();
        EXPECT_TRUE(Until([&] { return arrivals() > before; }));
        return Named<DevMessagePanel>("Message").Running();
    }

    // `valid` and `modes` go in as raw JSON, so a caller chooses the type: 2 is a number and "2"
    // in quotes is a text. `countries` and `link` are put in quotes here.
    static std::string Message(std::string_view valid, std::string_view countries, std::string_view modes = "0",
                               std::string_view link = "https://a.example/news") {
        return fmt::format(
            R"({{"validMessage": {}, "messageForCountries": "{}", "title": "Hello", "content": "Big news",
                               "buttonText": "Go", "buttonWarning": "Careful", "modes": {}, "link": "{}"}})",
            valid, countries, modes, link);
    }

    LoopbackServer server;
};

TEST_F(ServersThreadedTest, AStartAsksEachServerOnceAndTheCountryOnlyUntilItIsKnown) {
    UseServerFor({"settingsServer", "messageServer", "cascadeServer", "probeAddress"});
    server.Serve(kCascadePath, R"({"location": {"country": "CA"}})");
    Open("Menu");
    ASSERT_TRUE(Until([&] { return Preferences::GetText("CountryCode") == "CA" && Targets().size() == 4; }));
    EXPECT_THAT(Targets(), UnorderedElementsAre("/", kCascadePath, kBalancePath + std::string("?q=31202790000AM"),
                                                kMessagePath + std::string("?q=31202790000AM")));

    // The query is month, day, year, hour, minute and second run together: 12, 24, 2027, 12, 05
    // and 09 give 12242027120509.
    options.startDate = *DateTime::Parse("2027-12-24T12:05:09");
    Restart();
    // Four requests came from the first run. The second adds three, because the country is stored
    // by now and the cascade server is not asked again.
    ASSERT_TRUE(Until([&] { return Targets().size() == 7; }));
    // Opening a level within the same run must add no request, so the count stays at seven.
    Open("Level2");
    Frames(10);
    EXPECT_EQ(Targets().size(), 7);
    EXPECT_THAT(Targets(), testing::Contains(kBalancePath + std::string("?q=12242027120509")));
}

TEST_F(ServersThreadedTest, TheProbeSucceedsOnlyWhenThePageComes) {
    UseServerFor({"probeAddress"});
    // A failed probe gives no sign to wait for, so the answer is read after half a second; the
    // success below can be awaited instead.
    const auto availableAfterRestart = [&] {
        Restart();
        Seconds(0.5f);
        return InternetPing::Available();
    };
    server.Serve("/", "hello");
    Restart();
    EXPECT_TRUE(Until(&InternetPing::Available));

    // The page has a body here too, so it is the status that makes the probe fail.
    server.Serve("/", "sorry", 503);
    EXPECT_FALSE(availableAfterRestart());
    server.Hang("/");
    EXPECT_FALSE(availableAfterRestart());
    Quit();
    server.Stop();
    EXPECT_FALSE(availableAfterRestart());
    // This is a separate answer from the probe's and stays true though the server is gone.
    EXPECT_TRUE(InternetConnection::HasConnection());
}

TEST_F(ServersThreadedTest, BalanceSettingsTuneTheActiveLevelAndAreCachedForOfflineStarts) {
    UseServerFor({"settingsServer"});
    // With no download and nothing cached yet, the values come from this content file.
    WriteContent("settings/DynamicBalanceSettings.json", R"({"level2_aiDamage": 7})");
    options.offline = true;
    EXPECT_EQ(DamageAfterRestart(), 7);

    options.offline = false;
    // Names match whatever their case and a number may be written as a text. The member for level
    // 1 must not touch level 2, and the unknown one is passed over.
    server.Serve(kBalancePath, R"({"Level2_AIDamage": "-12.5", "level1_aiDamage": 99, "LEVEL2_AMMODROPS": 10,
                                   "unknown": [], "others_invulnerabilityDuration": 4})");
    EXPECT_EQ(DamageAfterRestart(), -12.5f);
    const BalanceCentral& balance = *BalanceCentral::Instance();
    // 30 raised by 10 percent is 33. Raised by -12.5 percent it is 26.25, which is rounded up to
    // 27.
    EXPECT_EQ(RaisedByPercent(30, balance.GetAmmoDrops()), 33);
    EXPECT_EQ(RaisedByPercent(30, balance.GetAIDamage()), 27);
    EXPECT_EQ(balance.GetPlayerSpeed(), 0);
    EXPECT_EQ(balance.GetInvulnerabilityDuration(), 4);
    // The object outlives the change of level, so the reference still holds. Level 12 has no
    // member in the reply, and "level1_" must not be taken for it, so the raise is 0 and not 99.
    Open("Level12");
    EXPECT_EQ(balance.GetAIDamage(), 0);

    // The downloaded text was cached and now wins over the content file, which still says 7.
    options.offline = true;
    EXPECT_EQ(DamageAfterRestart(), -12.5f);
}

TEST_F(ServersThreadedTest, NoBadReplyReplacesTheCachedBalance) {
    UseServerFor({"settingsServer"});
    const std::string good = R"({"level2_aiDamage": 20})";
    server.Serve(kBalancePath, good);
    ASSERT_EQ(DamageAfterRestart(), 20);

    auto replies = Nonsense();
    // JSON has no NaN or infinity, so these come as texts; 1e39 is a valid number but exceeds the
    // largest float, about 3.4e38.
    for (const char* value : {R"("NaN")", R"("inf")", "1e39", "null", "true"}) {
        replies.push_back(fmt::format(R"({{"level2_aiDamage": {}}})", value));
    }
    for (const std::string& reply : replies) {
        server.Serve(kBalancePath, reply);
        EXPECT_EQ(DamageAfterRestart(), 20) << reply.substr(0, 40);
    }
    server.Serve(kBalancePath, R"({"level2_aiDamage": 50})", 500);
    EXPECT_EQ(DamageAfterRestart(), 20);

    // Members apply in the order they are written. The 5 takes effect, 1.5 is refused where a
    // whole 4 is accepted, and the 9 behind it is not reached, so the cached 20 stands.
    server.Serve(kBalancePath,
                 R"({"level2_healthPacks": 5, "others_invulnerabilityDuration": 1.5, "level2_aiDamage": 9})");
    EXPECT_EQ(DamageAfterRestart(), 20) << "reading stops at the bad member";
    EXPECT_EQ(BalanceCentral::Instance()->GetHealthPacks(), 5);
    // A reply that was used in part must not be cached.
    EXPECT_EQ(DataFiles::Read(kCacheFile), good);
}

TEST_F(ServersThreadedTest, TheMessageShowsByValidityCountryAndFinishedModes) {
    UseServerFor({"messageServer"});
    Game();
    Preferences::SetText("CountryCode", "CA");

    // Shown to be too little: the text "yes", a space before the country, its small letters, a
    // fraction of a mode, two modes when none is finished, and a message without its other
    // members.
    for (const std::string& hidden : {Message("false", "CA"), Message(R"("yes")", "CA"), Message("true", "US, CA"),
                                      Message("true", "ca"), Message("true", "CA", "0.5"), Message("true", "CA", "2"),
                                      std::string(R"({"validMessage": true, "messageForCountries": "CA"})")}) {
        EXPECT_FALSE(MessageShows(hidden)) << hidden;
    }
    for (const std::string& reply : Nonsense()) EXPECT_FALSE(MessageShows(reply)) << reply.substr(0, 40);

    Preferences::SetInt("ModesFinished", 2);
    // The words may be texts in capitals, and two finished modes meet the two asked for. Showing
    // the message uses them up, so the count goes back to 0.
    ASSERT_TRUE(MessageShows(Message(R"("TRUE")", "US,CA", R"("2")")));
    EXPECT_TRUE(Shown("Big news"));
    EXPECT_EQ(Preferences::GetInt("ModesFinished"), 0);
    EXPECT_EQ(Analytics::Count("DevMessage_Shown"), 1);
    Tap("Message link");
    EXPECT_THAT(Links::Opened(), ElementsAre("https://a.example/news"));

    // The tap is counted, but an address that is not a web page is not opened.
    ASSERT_TRUE(MessageShows(Message("true", "CA", "0", "mailto:a@b.example")));
    Tap("Message link");
    EXPECT_EQ(Analytics::Count("DevMessage_ClickedLink"), 1);
    EXPECT_THAT(Links::Opened(), IsEmpty());
}

TEST_F(ServersThreadedTest, OnlyATextIsStoredAsTheCountry) {
    // The component is switched off and handed each reply directly, so this needs no server and no
    // waiting.
    OpenObjects("Lookup: {LocationManager: {enabled: false}}");
    auto replies = Nonsense();
    replies.insert(replies.end(), {R"({"location": {"country": 7}})", R"({"location": "CA"})"});
    for (const std::string& reply : replies) Named<LocationManager>("Lookup").ParseJson(reply);
    EXPECT_FALSE(Preferences::Has("CountryCode"));
}

TEST_F(ServersThreadedTest, WhatServersSayReachesTheLogWithoutControlCharacters) {
    UseServerFor({"messageServer", "cascadeServer"});
    // This escape is decoded by the JSON reader, while the bytes of the next reply are control
    // characters as sent.
    server.Serve(kCascadePath, R"({"location": {"country": "\u001b[2J"}})");
    server.Serve(kMessagePath, "\x1b[2J\x1b]0;taken\x07\r\xff{}");
    Open("Menu");
    ASSERT_TRUE(Until([&] { return Preferences::Has("CountryCode") && Logged("taken") > 0; }));
    EXPECT_EQ(Preferences::GetText("CountryCode"), "\x1b[2J") << "it is stored as the server said";
    EXPECT_EQ(Logged("LOCATION \\x1b[2J"), 1);
    // The braces come out unchanged, which shows that the reply is not used as a format string.
    EXPECT_EQ(Logged("\\x1b[2J\\x1b]0;taken\\x07\\x0d\\xff{}"), 1);
    for (const char* control : {"\x1b", "\x07", "\r", "\xff"}) EXPECT_EQ(Logged(control), 0);
}

TEST_F(ServersThreadedTest, TheOlderLoadersRemoveThemselvesAfterTheirWork) {
    UseServerFor({"cascadeServer"});
    const auto loaderStays = [&](int entries) {
        std::string list = R"({"_id": "first"})";
        for (int i = 1; i < entries; ++i) list += R"(, {"_id": "next"})";
        server.Serve(kCascadePath, R"({"cascade": [)" + list + "]}");
        Quit();
        OpenObjects(
            "Loader: {LoadMonetizationSettings_Cascades2: {}}\nOlder: {LoadMonetizationSettings: {}}\n"
            "Force: {CascadeForceMode: {}}");
        // Ten entries make the loader go, and the wait ends as soon as it does, within 30 seconds.
        // Nine must leave it in place, which can only be watched for a while, here one second.
        return !Until([] { return !FindByName("Loader"); }, entries < 10 ? 1 : 30);
    };
    EXPECT_FALSE(loaderStays(10));
    EXPECT_TRUE(loaderStays(9));
    EXPECT_FALSE(FindByName("Older") || FindByName("Force"));
}

TEST_F(ServersThreadedTest, EachAdEventIsOnePostOfItsOwnForm) {
    UseServerFor({"eventServer"});
    server.Serve("/gameEvent/store", "");
    // A known device id, laid down before the start, makes the session id and the forms
    // predictable.
    ASSERT_TRUE(ReplaceFile(PathOf("device-id"), "abc"));
    Open("AdTestScene");
    Seconds(2.5f);
    QuillonDataManager& uploader = *QuillonDataManager::Instance();
    const std::string session = uploader.sessionId;
    EXPECT_THAT(session, MatchesRegex("abc-6B8[0-9A-F]{5}-[0-9A-F]{1,8}"));

    Tap("Toggle tools");
    Tap("Revive yes");
    Named<QuillonTest>("Ad test").SendReviveMeYes();
    // The 8 and 9 are sent as the session and level times. This form has no position or
    // difficulty, and the space in the name becomes a plus.
    QuillonDataManager::Instance()->AdEvent("free cubes", 8, 9, "n");
    ASSERT_TRUE(Until([&] { return Logged("Form upload complete!") == 3; }));

    std::vector<std::string> forms;
    for (const auto& request : server.Requests()) forms.push_back(request.method + request.target + " " + request.body);
    const std::string head = "POST/gameEvent/store session_id=" + session +
                             "&device_id=abc&bundle_id=com.ferrolark.quarrycaper&event_type=ad&event=";
    EXPECT_THAT(forms, UnorderedElementsAre(
                           head + "revive_me&sessionTime=2&lvlTime=1&lvl=0&x=1&y=1&z=1&event_result=y&difficulty=0",
                           head + "revive_me&sessionTime=2&lvlTime=2&lvl=0&x=1&y=1&z=1&event_result=y&difficulty=0",
                           head + "free+cubes&sessionTime=8&lvlTime=9&lvl=0&event_result=n"));

    server.Serve("/gameEvent/store", "", 500);
    Tap("Revive no");
    EXPECT_TRUE(Until([&] { return Logged("Form upload failed: HTTP status 500") == 1; }));
    EXPECT_EQ(Logged("Form upload complete!"), 3);

    // The seconds are rounded, so they move on at the half second.
    const auto secondsOf = [&] {
        uploader.GenerateSessionId();
        // "abc-" takes four characters; the eight hexadecimal digits behind it are the seconds.
        return std::stoul(uploader.sessionId.substr(4, 8), nullptr, 16);
    };
    const auto fraction = [] { return Time::Real() - std::floor(Time::Real()); };
    // The window from 0.4 to 0.45 comes round once a second, hence the limit of 1.1. From there
    // 0.55 is at most 0.15 seconds away, so both readings fall around the same half second.
    ASSERT_TRUE(Until([&] { return fraction() > 0.4f && fraction() < 0.45f; }, 1.1f));
    const auto before = secondsOf();
    ASSERT_TRUE(Until([&] { return fraction() > 0.55f; }, 0.2f));
    EXPECT_EQ(secondsOf(), before + 1);
}

TEST_F(ServersThreadedTest, AClockBefore1970CountsAs1970) {
    ASSERT_TRUE(ReplaceFile(PathOf("device-id"), "abc"));
    // Half an hour before 1970. Counted as 1970 it gives -28800 seconds, FFFF8F80 in 32 bits;
    // taken as it is, it would give -30600, FFFF8878.
    options.startDate = DateTime{-1800};
    Open("AdTestScene");
    // 1970-01-01 00:00 is eight hours before the event server's first second.
    EXPECT_THAT(QuillonDataManager::Instance()->sessionId, MatchesRegex("abc-FFFF8F80-[0-9A-F]{1,8}"));
}

}  // namespace
}  // namespace quarry
