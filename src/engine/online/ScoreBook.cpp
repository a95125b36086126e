/*
 * Keeps leaderboards in memory and mirrors them in a JSON file, which is read on construction and
 * rewritten whole by each Record. Rows stay in the order in which they were recorded, and both the
 * pruning and the standings rely on that order to settle ties. Record prunes a board before it
 * saves, while Standings sorts a copy and filters it by the current day or week.
 */
#include "engine/online/ScoreBook.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/math/Scalar.h"
#include "engine/storage/DataFiles.h"

namespace quarry {
namespace {

using Json = nlohmann::json;

constexpr char kFile[] = "leaderboards.json";

/// The library would cast a real of any size.
const Json& Whole(const Json& number) {
    if (!number.is_number_integer()) throw std::runtime_error(number.dump() + " is no whole number");
    return number;
}

/// A score is never below 0, and one beyond the integers reads as the largest.
int ScoreValue(const Json& number) {
    return std::max(TruncateToInt(Whole(number).get<double>()), 0);
}

constexpr std::int64_t kDaySeconds = 24 * 3600;
constexpr std::int64_t kDaysPerWeek = 7;
/// Day 0, 1970-01-01, was a Thursday.
constexpr std::int64_t kDaysSinceMonday = 3;
constexpr TimeSpan kSpans[] = {TimeSpan::Today, TimeSpan::Week, TimeSpan::AllTime};

/// Rounds towards minus infinity, so that the day before day 0 is -1.
std::int64_t DividedDown(std::int64_t value, std::int64_t divisor) {
    // Division in C++ rounds towards zero, so a negative remainder takes one off: -1 second gives
    // 0 - 1 = day -1, while exactly -86400 has no remainder and stays -1.
    return value / divisor - (value % divisor < 0);
}

bool Within(TimeSpan span, DateTime time) {
    const auto day = [](DateTime moment) { return DividedDown(moment.seconds, kDaySeconds); };
    // The shift makes weeks turn on Monday: Sunday, day 3, gives (3 + 3) / 7 = 0, and Monday, day
    // 4, gives 7 / 7 = 1.
    const auto week = [&](DateTime moment) { return DividedDown(day(moment) + kDaysSinceMonday, kDaysPerWeek); };

    if (span == TimeSpan::Today) return day(time) == day(DateTime::Now());
    if (span == TimeSpan::Week) return week(time) == week(DateTime::Now());
    return true;
}

std::string WithThousands(int score) {
    std::string text = std::to_string(score);
    // Works from the right, so that insertions do not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. For a negative number the bound is 1, which keeps -123
    // from becoming -,123.
    for (auto at = std::ssize(text) - 3; at > (score < 0); at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace

ScoreBook::ScoreBook() {
    DataFiles::Load(kFile, [this](const std::string& text) { Parse(text); });
}

void ScoreBook::Parse(const std::string& text) {
    const Json book = Json::parse(text);
    book.at("players").get_to(names_);
    for (const auto& [board, scores] : book.at("boards").items()) {
        for (const Json& score : scores) {
            boards_[board].push_back({score.at("player"), ScoreValue(score.at("score")), {Whole(score.at("time"))}});
        }
    }
}

// Pruning loses nothing later on: as the clock advances, old rows only drop out of the day and the
// week, so a row beaten within a span now cannot lead it again.
void ScoreBook::KeepOnlyBests(std::vector<Score>& scores) {
    // Of each player, the first row of the highest score within each span, by the order in which they were recorded.
    std::map<std::pair<std::string, TimeSpan>, std::size_t> bests;
    for (std::size_t at = 0; at < scores.size(); ++at) {
        for (TimeSpan span : kSpans) {
            if (!Within(span, scores[at].time)) continue;
            const auto [best, first] = bests.try_emplace({scores[at].player, span}, at);
            // Only a strictly higher score takes over, so the earlier of two equal rows stays.
            if (!first && scores[at].value > scores[best->second].value) best->second = at;
        }
    }

    // One row may be the best of several spans; marking positions keeps it once. Copying in index
    // order then preserves the order of recording.
    std::vector<bool> needed(scores.size());
    for (const auto& [key, at] : bests) needed[at] = true;
    std::vector<Score> kept;
    for (std::size_t at = 0; at < scores.size(); ++at) {
        if (needed[at]) kept.push_back(std::move(scores[at]));
    }
    scores = std::move(kept);
}

bool ScoreBook::Save() const {
    Json book = {{"players", names_}, {"boards", Json::object()}};
    for (const auto& [board, scores] : boards_) {
        for (const Score& score : scores) {
            // Appending to a missing board turns its null value into an array.
            book["boards"][board] += {{"player", score.player}, {"score", score.value}, {"time", score.time.seconds}};
        }
    }
    return DataFiles::Write(kFile, book.dump(2, ' ', false, Json::error_handler_t::replace));
}

std::vector<std::string> ScoreBook::Boards() const {
    std::vector<std::string> names;
    for (const auto& [board, scores] : boards_) names.push_back(board);
    return names;
}

std::vector<ScoreEntry> ScoreBook::Standings(const std::string& board, TimeSpan span) const {
    if (!boards_.contains(board)) return {};
    std::vector<Score> scores = boards_.at(board);
    // The sort must be stable, or equal scores would lose their order of recording.
    std::ranges::stable_sort(scores, std::greater(), &Score::value);

    std::vector<ScoreEntry> standings;
    std::set<std::string> listed;
    for (const Score& score : scores) {
        // The span is tested first, so that a row outside it does not mark its player as listed.
        // The size of the set after the insertion is the rank, hence equal scores get successive
        // ranks.
        if (Within(span, score.time) && listed.insert(score.player).second) {
            standings.push_back({score.player, WithThousands(score.value), static_cast<int>(listed.size())});
        }
    }
    return standings;
}

std::optional<UserProfile> ScoreBook::Profile(const std::string& userId) const {
    const auto name = names_.find(userId);
    return name == names_.end() ? std::nullopt : std::optional(UserProfile{userId, name->second});
}

bool ScoreBook::Record(const std::string& board, const UserProfile& player, int score) {
    // The latest name replaces the former one, and old rows show it too, since they hold only the
    // id.
    names_[player.id] = player.userName;

    std::vector<Score>& scores = boards_[board];
    scores.push_back({player.id, score, DateTime::Now()});
    KeepOnlyBests(scores);
    return Save();
}

}  // namespace quarry
