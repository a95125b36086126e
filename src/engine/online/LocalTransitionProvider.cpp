/*
 * Plays the partner game's side of a progress transfer on this machine, with one record of text
 * fields per game, kept in a JSON file. The file is read once on construction, and Store writes it
 * whole after each change.
 */
#include <nlohmann/json.hpp>

#include "engine/online/FerrolarkTransitionProvider.h"
#include "engine/online/LocalServices.h"
#include "engine/scene/Run.h"
#include "engine/storage/DataFiles.h"

namespace quarry {
namespace {

using Json = nlohmann::json;
using Record = std::map<std::string, std::string>;

constexpr char kFile[] = "partner-game.json";

class LocalTransitionProvider final : public System, public FerrolarkTransitionProvider {
public:
    LocalTransitionProvider() {
        DataFiles::Load(kFile, [this](const std::string& text) { Json::parse(text).get_to(games_); });
    }

    // A game already on record succeeds without a write; a new one is stored with an empty record.
    bool InsertGame(const std::string& game) override { return games_.contains(game) || Store(game, {}); }

    std::string GetGame(const std::string& game) override {
        const bool waiting = LocalServices::Instance().partner == LocalServices::Partner::Waiting;
        return waiting && games_.contains(game) ? "true" : "false";
    }

    bool SaveFinishedGame(const std::string& game, const std::string& coins, const std::string& medals,
                          const std::string& chest) override {
        return Store(game, {{"coins", coins}, {"medals", medals}, {"chest", chest}});
    }

    bool Level6Finished(const std::string& game) override { return Store(game, {{"level6Finished", "true"}}); }

private:
    bool Store(const std::string& game, const Record& changes) {
        // Indexing creates the record if there is none, so even an empty set of changes makes the
        // game known. Fields not named in the changes keep their values.
        Record& record = games_[game];
        for (const auto& [key, value] : changes) record[key] = value;
        // Invalid UTF-8 in a value is replaced, where the library's default would throw.
        return DataFiles::Write(kFile, Json(games_).dump(2, ' ', false, Json::error_handler_t::replace));
    }

    std::map<std::string, Record> games_;
};

}  // namespace

FerrolarkTransitionProvider* FerrolarkTransitionProvider::Find() {
    if (LocalServices::Instance().partner == LocalServices::Partner::Absent) return nullptr;
    return &Run::Get<LocalTransitionProvider>();
}

}  // namespace quarry
