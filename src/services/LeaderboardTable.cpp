/*
 * Holds the row handling that the panels share: labels are addressed by row, data by entry, and a
 * request reports its progress in the first name's label.
 */
#include "services/LeaderboardTable.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "services/OnlineSettings.h"

namespace quarry {

REFLECT(LeaderboardTable, CONFIGURED(leaderboardID, leaderboardRanks, leaderboardNames, leaderboardScores));

// This runs before configured values are applied, so it is only the default.
LeaderboardTable::LeaderboardTable() : leaderboardID(OnlineSettings::Instance().BoardOfLevel(1)) {}

std::string LeaderboardTable::RankText(int rank) {
    return fmt::format("{}°", rank);
}

// `row` picks the labels and `entry` the data, so the fourth row can show the eighth entry.
void LeaderboardTable::FillRow(int row, const LeaderBoardData& data, int entry) {
    leaderboardNames.at(row)->text = data.UserNames[entry];
    // A table may have more name labels than rank labels; such a row shows the name alone.
    if (row >= std::ssize(leaderboardRanks)) return;
    leaderboardRanks[row]->text = RankText(data.Rank[entry]);
    leaderboardScores.at(row)->text = data.Score[entry];
}

void LeaderboardTable::ClearRows(std::string notice) {
    for (const auto* column : {&leaderboardRanks, &leaderboardNames, &leaderboardScores}) {
        for (const Handle<Text>& label : *column) label->text.clear();
    }
    // This must follow the loop, which would wipe the notice. `at` throws if the table has no name
    // label.
    leaderboardNames.at(0)->text = std::move(notice);
}

void LeaderboardTable::Request(TimeSpan timeSpan, LeaderboardHandler::Receiver receiver) {
    LeaderboardHandler::CallRefresh(leaderboardID, timeSpan, std::move(receiver), leaderboardNames.at(0));
}

}  // namespace quarry
