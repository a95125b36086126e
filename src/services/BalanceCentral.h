#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// How many percent to add to a level's amounts; a negative value lowers them.
struct LevelBalance {
    float numberOfClips = 0;
    float ammoDrops = 0;
    float aiDamage = 0;
    float aiHealthPoints = 0;
    float healthPacks = 0;
    float playerSpeed = 0;
};

/// The added part is truncated toward zero: 30 raised by -5 percent is 29.
int RaisedByPercent(int amount, float percent);

struct BalanceValues {
    /// Of "Level1" to "Level6".
    std::array<LevelBalance, 6> levels;
    int invulnerabilityDuration = 0;
};

/// The lasting store of the percentages by which the maker's server tunes the first map's levels.
class BalanceCentral : public Behaviour {
public:
    BalanceValues values;
    /// What `ParseJson` reads.
    std::string jsonToRead;

    /// Empty in a scene that was opened without the shell.
    static Handle<BalanceCentral> Instance() { return instance_; }
    const std::string& DynamicBalanceURL() const { return dynamicBalanceURL_; }

    /// For the active scene; 0 in any but "Level1" to "Level6".
    float GetNumberOfClips() const { return ActiveLevel().numberOfClips; }
    float GetAmmoDrops() const { return ActiveLevel().ammoDrops; }
    float GetAIDamage() const { return ActiveLevel().aiDamage; }
    float GetAIHealthPoints() const { return ActiveLevel().aiHealthPoints; }
    float GetHealthPacks() const { return ActiveLevel().healthPacks; }
    float GetPlayerSpeed() const { return ActiveLevel().playerSpeed; }
    int GetInvulnerabilityDuration() const { return values.invulnerabilityDuration; }

    /// Takes a downloaded text. Only sound balance settings replace the cache; of any other text, whatever can be
    /// read is laid over the current settings.
    void UseNewSettings(std::string jsonText);
    /// Takes the cache or, without one, the built-in copy.
    void UseCurrentSettings();
    /// Stops at the first value that is no number. What the text leaves out stays as it is.
    void ParseJson();

private:
    void OnCreate() override;

    LevelBalance ActiveLevel() const;

    static inline Handle<BalanceCentral> instance_;

    std::string dynamicBalanceURL_;
};

/// Downloads the balance settings once, when it starts.
class LoadBalanceSettings : public Behaviour {
private:
    void OnStart() override { Start(Download()); }

    Routine Download();
};

}  // namespace quarry
