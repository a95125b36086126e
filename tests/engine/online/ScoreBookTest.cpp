#include "engine/online/ScoreBook.h"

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
    for (int day = 0; day < 20; ++day) Win(day, 1422);
    EXPECT_EQ(RowsOnDisk(), 1) << "a tie on a later day takes the place of the older row";
    EXPECT_THAT(Best(), ElementsAre("1,422@1", "1,422@1", "1,422@1"));

    Win(21, 3000);  // a Thursday
    Win(25, 1000);  // the Monday after
    Win(25, 1000);
    Win(26, 900);
    EXPECT_EQ(RowsOnDisk(), 3) << "the best of all time, of this week and of today";
    EXPECT_THAT(Best(), ElementsAre("900@1", "1,000@1", "3,000@1"));

    Win(26, 1000);
    EXPECT_EQ(RowsOnDisk(), 2);
    EXPECT_THAT(Best(), ElementsAre("1,000@1", "1,000@1", "3,000@1"));
}

}  // namespace
}  // namespace quarry
