/*
 * Writes the record of an earlier visit into the preferences, opens the menu and reads back the
 * balance, the stored day and the reward tiles. The tests share one helper whose order matters:
 * the reward is settled while the menu opens, so the record and the balance have to be in place by
 * then.
 */
#include <climits>

#include "core/BlockCurrency.h"
#include "core/StoredKeys.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/DailyRewardManager.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

/// Today is Monday, the 60th day of 2027.
class DailyRewardTest : public InputTest {
protected:
    void VisitAfter(std::string_view weekday, int dayOfYear, int dayOfCycle, int balance = 0) {
        Game();
        Preferences::SetText(StoredKey::kRewardedDay, weekday);
        Preferences::SetInt(StoredKey::kRewardedDayNumber, dayOfYear);
        Preferences::SetInt(StoredKey::kDayCounter, dayOfCycle);
        BlockCurrency::SetBalance(balance);
        Open("Menu");
    }
};

TEST_F(DailyRewardTest, TheLastVisitDecidesWhatTodayPays) {
    struct Case {
        const char* why;
        const char* weekday;
        int dayOfYear, dayOfCycle, paid, dayNow;
    };
    for (const Case& last : {
             // The pay goes with the day the counter arrives at: 3 becomes 4 and pays 60, while a
             // missed day, a finished week or a negative counter starts again at day 1 for 20.
             // Today counts as paid only if the weekday and the day number both match; a week ago
             // shares just the weekday, a year ago just the number.
             Case{"first visit", "", 0, 0, 20, 1},
             Case{"yesterday", "Sunday", 59, 3, 60, 4},
             Case{"a day missed", "Saturday", 58, 3, 20, 1},
             Case{"the day after the seventh", "Sunday", 59, 7, 20, 1},
             Case{"earlier today", "Monday", 60, 3, 0, 3},
             Case{"the seventh, earlier today", "Monday", 60, 7, 0, 7},
             Case{"exactly a week ago", "Monday", 53, 3, 20, 1},
             Case{"exactly a year ago", "Sunday", 60, 3, 20, 1},
             Case{"a corrupt counter", "Sunday", 59, -4, 20, 1},
         }) {
        SCOPED_TRACE(last.why);
        VisitAfter(last.weekday, last.dayOfYear, last.dayOfCycle);
        EXPECT_EQ(BlockCurrency::Balance(), last.paid);
        EXPECT_EQ(Preferences::GetInt(StoredKey::kDayCounter), last.dayNow);
        EXPECT_EQ(Preferences::GetInt(StoredKey::kRewardedDayNumber), 60);
        EXPECT_EQ(Preferences::GetText(StoredKey::kRewardedDay), "Monday");
        EXPECT_EQ(Shown("Daily reward"), last.paid > 0);
        EXPECT_EQ(Shown("PLAY"), last.paid == 0);
    }
}

TEST_F(DailyRewardTest, TheTilesShowWhereInTheWeekTodayIs) {
    VisitAfter("Sunday", 59, 2);
    const auto reward = FindFirst<DailyRewardManager>();
    // The counter goes from 2 to 3, so index 2 is today and the two tiles before it are past.
    const std::array expected{reward->dailyPrevious, reward->dailyPrevious, reward->dailyCurrent, reward->dailyNext,
                              reward->dailyUpcoming};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(reward->days[i]->sprite, expected[i]) << i;
    EXPECT_EQ(reward->dayText[2]->text, "Today");
    EXPECT_EQ(reward->dayText[3]->text, "Day 4");
    EXPECT_EQ(reward->dayAmountText[6]->text, "200");
}

TEST_F(DailyRewardTest, AGiftPassesTheCeilingButCannotOverflow) {
    VisitAfter("", 0, 0, 9990);
    // The 20 of day 1 takes 9990 to 10010 in full, while from INT_MAX - 1 the same 20 stops at
    // INT_MAX.
    EXPECT_EQ(BlockCurrency::Balance(), 10010);
    VisitAfter("", 0, 0, INT_MAX - 1);
    EXPECT_EQ(BlockCurrency::Balance(), INT_MAX);
}

}  // namespace
}  // namespace quarry
