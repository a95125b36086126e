#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The lasting bridge to the partner game's plugin; it registers this game at every start.
/// Without the plugin, each operation ends without effect.
class TransitionSaveSystem : public Behaviour {
public:
    /// The plugin took the last registration.
    bool gameSaved = false;

    static Handle<TransitionSaveSystem> Instance() { return instance_; }

    void InsertGame();
    /// "true" when a hand-over is due.
    static std::string GetGame();
    /// Once the plugin has taken this record, the hand-over is never offered again.
    static void SaveFinishedGame(int earnedCoins, int earnedMedals, const std::string& earnedChest);
    static void Level6Finished();

    /// For test buttons.
    static void SaveData();
    static void PrintData();
    static std::string TemporalGetGame() { return GetGame(); }
    static void TemporalSaveGame() { SaveFinishedGame(14, 10, "basic"); }
    static void LoadScene();

private:
    void OnStart() override;

    static inline Handle<TransitionSaveSystem> instance_;
};

}  // namespace quarry
