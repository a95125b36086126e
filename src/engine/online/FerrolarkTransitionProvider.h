#pragma once

#include <string>

namespace quarry {

/// The plugin through which one of the maker's games hands its player's progress to a partner game.
/// Each call names the game by its application identifier; those that return a flag say whether they were stored.
class FerrolarkTransitionProvider {
public:
    /// The run's, which keeps partner-game.json in the data folder; null when there is no plugin.
    static FerrolarkTransitionProvider* Find();

    virtual bool InsertGame(const std::string& game) = 0;
    /// "true" when a hand-over is due.
    virtual std::string GetGame(const std::string& game) = 0;
    virtual bool SaveFinishedGame(const std::string& game, const std::string& coins, const std::string& medals,
                                  const std::string& chest) = 0;
    virtual bool Level6Finished(const std::string& game) = 0;

protected:
    ~FerrolarkTransitionProvider() = default;
};

}  // namespace quarry
