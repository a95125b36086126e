/*
 * Plays the leaderboards through running scenes: scores go into a JSON book, a scene is opened,
 * buttons are tapped and the visible text is compared. The fixture's helpers share that book and
 * the running game, and tests that need rivals write them before they open a scene. Rows are read
 * through a helper that first lets some frames pass, because answers come later than their
 * requests. Some tests disturb the surroundings instead, with a blocked or damaged book, no
 * connection, or slow answers.
 */
#include <filesystem>

#include "core/BackButton.h"
#include "core/BlockCurrency.h"
#include "core/SceneManagement.h"
#include "core/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ResultScreenController.h"
#include "services/Agreement.h"
#include "services/AllLeaderboardsManager.h"
#include "services/GPSChecker.h"
#include "services/LaunchController.h"
#include "services/LeaderboardManager.h"
#include "services/LeaderboardUserDataManager.h"
#include "services/ServicesTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardsTest : public ServicesTest {
protected:
    /// Level 1's board holds today's scores 1000, 2000 and so on, and the best of these players has no profile.
    void AddRivals(int count) {
        // For a count of 3 the scores are id1 1000, id2 2000 and id3 3000, but names are written
        // just for id1 and id2. The best player therefore shows up under the raw id, as "id40"
        // does when the count is 40.
        std::string names;
        std::string scores;
        for (int i = 1; i <= count; ++i) {
            // The comma goes in front of an entry, so leaving out the last name leaves no dangling
            // separator in the JSON.
            const char* comma = i > 1 ? ", " : "";
            if (i < count) names += fmt::format(R"({0}"id{1}": "Rival {1}")", comma, i);
            scores += fmt::format(R"({}{{"player": "id{}", "score": {}, "time": {}}})", comma, i, i * 1000,
                                  options.startDate.seconds);
        }
        const auto book = fmt::format(R"({{"players": {{{}}}, "boards": {{"Level 1": [{}]}}}})", names, scores);
        ASSERT_TRUE(ReplaceFile(PathOf("leaderboards.json"), book));
    }

    // The sign-in is awaited before the scene opens, so the scene starts with a player who is
    // already signed in. Tests of the consent path open the scene first and tap "Join leaderboard"
    // instead.
    void OpenSignedIn(std::string_view scene) {
        Game();
        Agreement::Give();
        LaunchController::GooglePlayLogIn();
        ASSERT_TRUE(Until(&SignedIn));
        Open(scene);
    }

    static bool SignedIn() { return GameServices::Get().SignedIn(); }
    static LeaderboardManager& Panel() { return *FindFirst<LeaderboardManager>(); }
    AllLeaderboardsManager& Popup() { return Named<AllLeaderboardsManager>("Leaderboards"); }

    /// The visible rows that are not blank, once the answers have come.
    std::vector<std::string> Rows(const LeaderboardTable& table) {
        // Callers can tap and read at once because the wait is here. Each row comes back as
        // "rank|name|score"; a message such as "No data " stands in the name column, with the
        // other two left empty.
        Frames(6);
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < table.leaderboardNames.size(); ++i) {
            const Text& name = *table.leaderboardNames[i];
            if (!name.Running() || name.text.empty()) continue;
            rows.push_back(table.leaderboardRanks[i]->text + "|" + name.text + "|" + table.leaderboardScores[i]->text);
        }
        return rows;
    }

    // These are child positions in the popup's grid. Unlike the row reader, this does not wait, so
    // call it after the rows have been read.
    std::vector<int> HighlightedRows() {
        std::vector<int> rows;
        for (int i = 0; i < Popup().grid->ChildCount(); ++i) {
            if (Popup().grid->Child(i)->Find("Highlight")->object().Active()) rows.push_back(i);
        }
        return rows;
    }
};

TEST_F(LeaderboardsTest, ThePanelPostsItsKeptScoreAfterConsentAndListsTheTopThree) {
    AddRivals(40);
    Open("ResultPanel");
    // Nobody is signed in yet, so the score is kept and the panel has no data to list. Joining
    // must then post it without a second call.
    Panel().SaveScoreForLaterUse(20'500, "Level 1");
    Panel().AddScore(20'500, "Level 1");
    Panel().ShowTodayResults();
    EXPECT_THAT(Rows(Panel()), ElementsAre("|No data |"));

    Tap("Join leaderboard");
    EXPECT_FALSE(Named("Prompt").Active());
    // The scores 21,000 to 40,000 belong to 20 rivals, so 20,500 ranks 21st. The player's own row
    // follows the top three.
    EXPECT_THAT(Rows(Panel()),
                ElementsAre("1°|id40|40,000", "2°|Rival 39|39,000", "3°|Rival 38|38,000", "21°|Quarry Hand|20,500"));
    Tap("Full leaderboard");
    // Rival 31 is tenth of the 40, too low for the panel's top three, so the name can be seen only
    // while the full list is open.
    EXPECT_TRUE(Shown("Rival 31"));
    BackButton::Press();
    EXPECT_FALSE(Shown("Rival 31"));
}

TEST_F(LeaderboardsTest, APlayerBelowTheLoadedRowsGetsARankAndOneWithoutAScoreAQuestionMark) {
    AddRivals(40);
    OpenSignedIn("ResultPanel");
    Tap("This week");
    // Colour 0 marks the chosen span and colour 1 a span that is not chosen.
    EXPECT_EQ(Panel().weekButtonImage->color, Panel().buttonStatesColors[0]);
    EXPECT_EQ(Panel().allTimeButtonImage->color, Panel().buttonStatesColors[1]);
    // Rank 0 stands for a player without a score on this board, and it brings up the button that
    // explains why.
    EXPECT_THAT(Rows(Panel()).back(), testing::StartsWith("0°|Quarry Hand|"));
    Tap("Why no rank");
    EXPECT_TRUE(Shown("No rank yet"));
    BackButton::Press();

    Panel().AddScore(500, "Level 1");
    Tap("Today");
    // 500 lies below the lowest rival's 1000, so the player comes after all 40.
    EXPECT_THAT(Rows(Panel()).back(), testing::StartsWith("41°|Quarry Hand|"));
    EXPECT_FALSE(Named("Why no rank").Active());
}

TEST_F(LeaderboardsTest, EachSpanKeepsItsOwnBestScore) {
    const auto playOn = [&](const char* date, int score) {
        Quit();
        options.startDate = *DateTime::Parse(date);
        OpenSignedIn("ResultPanel");
        Panel().AddScore(score, "Level 1");
        // A worse score posted afterwards must not replace the better one in any span.
        Panel().AddScore(1, "Level 1");
        std::vector<std::string> best;
        for (TimeSpan span : {TimeSpan::Today, TimeSpan::Week, TimeSpan::AllTime}) {
            Panel().LoadScores(span);
            // There are no rivals here, so both rows are the player's: the listed entry and the
            // row for the player's own rank.
            EXPECT_EQ(Rows(Panel()).size(), 2);
            best.push_back(Panel().leaderboardScores[0]->text);
        }
        return best;
    };
    // 1 March 2027 is a Monday and 7 March the Sunday of the same week, so 900 still leads the
    // week on the second run. Twenty minutes later, on Monday 8 March, day and week both start
    // again and 900 remains only in the all-time span.
    EXPECT_THAT(playOn("2027-03-01T23:50", 900), ElementsAre("900", "900", "900"));
    EXPECT_THAT(playOn("2027-03-07T23:50", 500), ElementsAre("500", "900", "900"));
    EXPECT_THAT(playOn("2027-03-08T00:10", 300), ElementsAre("300", "300", "900"));
}

TEST_F(LeaderboardsTest, ASignInPostsNothingUnlessAScoreWasKept) {
    Open("ResultPanel");
    LaunchController::GooglePlayLogIn();
    ASSERT_TRUE(Until(&SignedIn));
    EXPECT_EQ(Logged("posting"), 0);
    // The book is not even created, so signing in alone writes nothing.
    EXPECT_FALSE(std::filesystem::exists(PathOf("leaderboards.json")));
}

TEST_F(LeaderboardsTest, DecliningAtALevelsEndStoresNothingAndCarriesOn) {
    OpenObjects(R"(
Kit: {base: level/kit}
Player start: {base: player/player}
Enemies: {EnemyManager: {}}
Screen: {Canvas: {}, children: [{base: online/result-panel}]}
)",
                "Level2Won");
    Seconds(0.5f);
    Named("Screen").GetInChildren<GPSChecker>()->GPSCheckSource(GPSChecker::Source::LevelEnd);
    // With game time stopped, the prompt still has to close within 0.15 seconds of the tap.
    Time::SetScale(0);
    Tap("Decline");
    Seconds(0.15f);
    EXPECT_FALSE(Shown("Game services"));
    EXPECT_FALSE(Agreement::Given());
    EXPECT_TRUE(FindFirst<ResultScreenController>());
}

TEST_F(LeaderboardsTest, ARefreshSignsInAndItsResultGoesToTheLatestReceiver) {
    AddRivals(3);
    OpenObjects("Owner: {}");
    std::vector<std::string> heard;
    const auto receiver = [&](std::string name) {
        return LeaderboardHandler::Receiver(&Named("Owner"), [&heard, name](const LeaderBoardData& data) {
            heard.push_back(fmt::format("{} {}", name, data.Count()));
        });
    };
    // Without the agreement a refresh neither signs in nor reaches its receiver.
    LeaderboardHandler::CallRefresh(0, receiver("unagreed"));
    Frames(6);
    EXPECT_FALSE(SignedIn());

    Agreement::Give();
    LeaderboardHandler::CallRefresh(5, receiver("earlier"));
    LeaderboardHandler::CallRefresh(0, receiver("later"));
    // This call comes last, yet "later" gets the result: the boards are numbered 0 to 5, and a
    // number without a board does not replace the receiver.
    LeaderboardHandler::CallRefresh(6, receiver("no board"));
    Frames(6);
    // The matcher for each element also accepts an empty list, so the check that something was
    // heard is needed beside it. The 3 is the number of rivals on Level 1, board 0.
    EXPECT_THAT(heard, testing::AllOf(testing::Not(IsEmpty()), testing::Each("later 3")));
}

TEST_F(LeaderboardsTest, APromptMovesOutOfThePanelThatItWasWrittenIn) {
    OpenObjects("Screen: {children: {Panel: {children: {Prompt: {GPSPatchController: {}}}}}}");
    EXPECT_EQ(Named("Prompt").transform().Parent()->object().Name(), "Screen");
}

TEST_F(LeaderboardsTest, FailuresShowInTheFirstRow) {
    // A directory with something inside it takes the book's path, so the book can be neither read
    // nor replaced as a file.
    std::filesystem::create_directories(PathOf("leaderboards.json/in the way"));
    Open("ResultPanel");
    Panel().SaveScoreForLaterUse(100, "Level 1");
    Tap("Join leaderboard");
    EXPECT_THAT(Rows(Panel()), ElementsAre("|ERRORS ERRORS|"));

    options.offline = true;
    Restart("ResultPanel");
    Tap("All time");
    // Offline, the request message stays in the first row, while the agreement given before the
    // restart is still in force.
    EXPECT_THAT(Rows(Panel()), ElementsAre("|Requesting Data|"));
    EXPECT_TRUE(Agreement::Given());
}

TEST_F(LeaderboardsTest, AnUnreadableBookIsKept) {
    // The text lacks its closing brace, so it cannot be parsed. Play goes on with a new book, and
    // the old text must survive unchanged under the other name.
    ASSERT_TRUE(ReplaceFile(PathOf("leaderboards.json"), R"({"players": 7)"));
    OpenSignedIn("ResultPanel");
    Panel().AddScore(100, "Level 1");
    Tap("Today");
    EXPECT_EQ(Rows(Panel()).front(), "1°|Quarry Hand|100");
    EXPECT_EQ(ReadWholeFile(PathOf("leaderboards.json.unreadable")), R"({"players": 7)");
}

TEST_F(LeaderboardsTest, SlowAnswersLapseWithTheirScene) {
    Configure("LocalServices", "answerSeconds: 1");
    WriteContent("scenes/Ranks.yaml", "objects: {Ranks: {LeaderboardUserDataManager: {}}}");
    // The scene goes before the sign-in, the report, the scores and the profiles have been answered.
    for (float patience : {0.5f, 1.5f, 2.5f, 3.5f}) {
        // The agreement outlasts a run, so it is withdrawn each time; otherwise the next round
        // would not start from the consent step.
        Quit();
        Game();
        Agreement::Withdraw();
        Open("ResultPanel");
        Panel().SaveScoreForLaterUse(100, "Level 1");
        Tap("Join leaderboard");
        Seconds(patience);
        Open("Ranks");
        Open("Tutorial");
        // Four seconds are enough for the outstanding answers to arrive after both scenes that
        // could have asked are gone.
        Seconds(4);
    }
    // Each answer takes one second. Leaving after 0.5 seconds comes before the sign-in is
    // answered, so that round posts nothing; the rounds of 1.5, 2.5 and 3.5 seconds have each
    // posted once.
    EXPECT_EQ(Logged("posting"), 3);
}

TEST_F(LeaderboardsTest, ThePopupOpensOnItsBoardWhenAlreadySignedInAndHighlightsThePlayer) {
    AddRivals(40);
    OpenSignedIn("Menu");
    // 99,000 beats the best rival's 40,000, which puts the player in row 0. The board then has 41
    // entries, of which the popup shows 25.
    GameServices::Get().ReportScore("Level 1", 99'000, {});
    GameServices::Get().ReportScore("Level 6", 600, {});
    Tap("Leaderboards button");
    EXPECT_EQ(Rows(Popup()).size(), 25);
    EXPECT_THAT(HighlightedRows(), ElementsAre(0));

    Tap("Lvl6Btn");
    EXPECT_THAT(Rows(Popup()), ElementsAre("1°|Quarry Hand|600"));
    Tap("Lvl5Btn");
    EXPECT_THAT(Rows(Popup()), IsEmpty());
    EXPECT_THAT(HighlightedRows(), IsEmpty());

    Tap("LdrBrdAllTimeBtn");
    Tap("LdrBrdPageChangeBtn");
    Tap("LdrBrdPageChangeBtn");
    // Two page changes lead from Level 5 back to Level 1. The chosen span must be kept, and the
    // mark must move to the button of the level shown.
    EXPECT_TRUE(Shown("Level 1"));
    EXPECT_EQ(Rows(Popup()).size(), 25);
    EXPECT_EQ(Popup().ldType, TimeSpan::AllTime);
    EXPECT_TRUE(Named("Lvl1Btn").transform().Find("Mark")->object().Active());
    EXPECT_FALSE(Named("Lvl6Btn").transform().Find("Mark")->object().Active());
}

TEST_F(LeaderboardsTest, ThePopupGivesCubesAndLeadsToTheShop) {
    OpenSignedIn("Menu");
    // The balance starts three short of 9999, and after the free cubes both labels must agree on
    // 9999.
    BlockCurrency::SetBalance(9996);
    Tap("Leaderboards button");
    Tap("Free cubes");
    EXPECT_EQ(Popup().cubesLabel->text, "x 9999");
    EXPECT_EQ(Popup().menuCubesLabel->text, "x 9999");

    Tap("Spend cubes");
    EXPECT_EQ(SceneManagement::Name(), "WeaponUpgrade");
    EXPECT_FALSE(UIManager::Instance()->object().Active());
}

TEST_F(LeaderboardsTest, TheMapsRanksNeedTheAgreement) {
    AddRivals(3);
    OpenSignedIn("Menu");
    GameServices::Get().ReportScore("Level 1", 2500, {});

    const auto ranksAfterRestart = [&] {
        // Quitting first means that the ranks come from what was stored and not from the run that
        // reported the score.
        Quit();
        OpenObjects("Ranks: {LeaderboardUserDataManager: {}}");
        Frames(5);
        return Named<LeaderboardUserDataManager>("Ranks").ranks;
    };
    // 2,500 lies between the rivals' 3000 and 2000, which makes rank 2. The other five boards hold
    // no score of the player and give 0.
    EXPECT_THAT(ranksAfterRestart(), ElementsAre("2", "0", "0", "0", "0", "0"));
    EXPECT_EQ(Named<LeaderboardUserDataManager>("Ranks").scores[0], "2,500");

    // The withdrawal has to outlast the restart: the next run shows no ranks and does not sign in.
    Agreement::Withdraw();
    EXPECT_THAT(ranksAfterRestart(), testing::Each(""));
    EXPECT_FALSE(SignedIn());
}

}  // namespace
}  // namespace quarry
