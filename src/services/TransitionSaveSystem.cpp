/*
 * Passes this game's progress to the partner plugin, looking the plugin up afresh for each
 * operation. InsertGame registers the game at start, GetGame supplies the reply that decides
 * whether the popup opens, and SaveFinishedGame sends the rewards and stores whether that worked.
 */
#include "services/TransitionSaveSystem.h"

#include "core/Data.h"
#include "core/SceneManagement.h"
#include "core/SingletonBehaviour.h"
#include "core/StoredKeys.h"
#include "engine/online/FerrolarkTransitionProvider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"

namespace quarry {
namespace {

using Plugin = FerrolarkTransitionProvider;

// Hands the flag back unchanged, so that a caller can log and store it in one expression.
bool WarnUnless(bool saved) {
    if (!saved) Log::Warning("There was a problem when saving the game");
    return saved;
}

bool LogOutcome(bool saved) {
    Log::Info("SAVED GAME {}", saved ? "True" : "False");
    return saved;
}

}  // namespace

REFLECT(TransitionSaveSystem, STATE(gameSaved),
        OPERATIONS(InsertGame, GetGame, SaveFinishedGame, Level6Finished, SaveData, PrintData, TemporalGetGame,
                   TemporalSaveGame, LoadScene));

void TransitionSaveSystem::OnStart() {
    KeepFirst(instance_, *this);
    InsertGame();
}

void TransitionSaveSystem::InsertGame() {
    Log::Info("INSERTING GAME?");
    if (Plugin* plugin = Plugin::Find()) {
        Log::Info("SAVING");
        // Without the plugin, gameSaved keeps its former value.
        gameSaved = WarnUnless(plugin->InsertGame(Application::Identifier()));
    }
}

std::string TransitionSaveSystem::GetGame() {
    Plugin* plugin = Plugin::Find();
    // The empty text reads as no flag in TransitionPopupManager::GetData, so no hand-over opens.
    return plugin ? plugin->GetGame(Application::Identifier()) : std::string();
}

void TransitionSaveSystem::SaveFinishedGame(int earnedCoins, int earnedMedals, const std::string& earnedChest) {
    if (Plugin* plugin = Plugin::Find()) {
        const bool saved = plugin->SaveFinishedGame(Application::Identifier(), std::to_string(earnedCoins),
                                                    std::to_string(earnedMedals), earnedChest);
        // The outcome is stored either way: a refused save writes false, and the popup can be
        // offered again. Without the plugin the key is left untouched.
        Data::SetBool(StoredKey::kTransitionFinished, LogOutcome(saved));
    }
}

void TransitionSaveSystem::Level6Finished() {
    if (Plugin* plugin = Plugin::Find()) WarnUnless(plugin->Level6Finished(Application::Identifier()));
}

void TransitionSaveSystem::SaveData() {
    // Sends the same registration as InsertGame but leaves gameSaved alone.
    if (Plugin* plugin = Plugin::Find()) LogOutcome(plugin->InsertGame(Application::Identifier()));
}

void TransitionSaveSystem::PrintData() {
    if (Plugin::Find()) Log::Info("INFO {}", GetGame());
}

void TransitionSaveSystem::LoadScene() {
    SceneManagement::Load(SceneName::kCinematic);
}

}  // namespace quarry
