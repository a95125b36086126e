#include "engine/online/ScoreBook.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 3600;

class ScoreBookTest : public SceneTest {
protected:
    ScoreBookTest() {
        options.calendar = [this] { return now; };
        Game();
    }

    /// A score of `value` for the player on day `day` of the calendar, on a book read afresh from its file.
    void Win(double day, int value, const std::string& player = "me") {
        now = (day + 0.5) * kDay;
        ScoreBook().Record("Level 1", {player, player}, value);
    }

    /// What a player stands with in each span: today, this week and all time.
    std::vector<std::string> Best(const std::string& player = "me") const {
        const ScoreBook book;
        std::vector<std::string> best;
        for (TimeSpan span : {TimeSpan::Today, TimeSpan::Week, TimeSpan::AllTime}) {
            std::string score = "-";
            for (const ScoreEntry& entry : book.Standings("Level 1", span)) {
                if (entry.userId == player) score = fmt::format("{}@{}", entry.formattedValue, entry.rank);
            }
            best.push_back(score);
        }
        return best;
    }

    int RowsOnDisk() const {
        std::ifstream file(options.dataFolder + "/leaderboards.json");
        return static_cast<int>(nlohmann::json::parse(file).at("boards").at("Level 1").size());
    }

    double now = 0;
};

TEST_F(ScoreBookTest, APlayerKeepsOnlyTheRowsThatSomeStandingsNeed) {
    for (int day = 0; day < 30; ++day) Win(day, 1000 - day);
    EXPECT_EQ(RowsOnDisk(), 3) << "the best of all time, of this week and of today";
    EXPECT_THAT(Best(), ElementsAre("971@1", "975@1", "1,000@1"));  // day 25 was a Monday

    Win(29, 971);
    Win(29, 970);
    EXPECT_EQ(RowsOnDisk(), 3);
    EXPECT_THAT(Best(), ElementsAre("971@1", "975@1", "1,000@1"));

    Win(30, 3000);
    EXPECT_EQ(RowsOnDisk(), 1);
    EXPECT_THAT(Best(), ElementsAre("3,000@1", "3,000@1", "3,000@1"));
}

TEST_F(ScoreBookTest, OfEqualScoresTheEarlierRanksHigher) {
    Win(0, 1422, "ann");
    Win(1, 1422, "bob");
    for (int day = 2; day < 20; ++day) Win(day, 1422, "ann");
    EXPECT_THAT(Best("ann"), ElementsAre("1,422@1", "1,422@1", "1,422@1"));
    EXPECT_THAT(Best("bob"), ElementsAre("-", "-", "1,422@2")) << "matching a best keeps its place";
    EXPECT_EQ(RowsOnDisk(), 4) << "Ann's first, this week's first and today's, and Bob's";
}

TEST_F(ScoreBookTest, ADayOrAWeekBefore1970EndsAtItsMidnight) {
    // The day of the score, the day of the standings, and what today's and this week's standings show.
    const struct {
        double scored, shown;
        const char* today;
        const char* week;
    } cases[] = {
        {-1, 0, "-", "500@1"},       // the Wednesday before the Thursday of day 0
        {-1, -1, "500@1", "500@1"},  // that Wednesday
        {-3, 3, "-", "500@1"},       // Monday 1969-12-29 and the Sunday after
        {-4, -3, "-", "-"},          // the Sunday before, and that Monday
        {-4, -10, "-", "500@1"},     // that Sunday and the Monday before it
    };
    for (const auto& [scored, shown, today, week] : cases) {
        SCOPED_TRACE(fmt::format("scored on day {}, shown on day {}", scored, shown));
        std::filesystem::remove(options.dataFolder + "/leaderboards.json");
        Win(scored, 500);
        now = (shown + 0.5) * kDay;
        EXPECT_THAT(Best(), ElementsAre(today, week, "500@1"));
    }
}

}  // namespace
}  // namespace quarry
