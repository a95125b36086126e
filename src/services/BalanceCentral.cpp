/*
 * Downloads the tuning of the levels, reads it into percentages and supplies those of the level
 * being played. LoadBalanceSettings waits for the reply and passes a body to UseNewSettings; with
 * an empty one it calls UseCurrentSettings, which takes the cached file or else the built-in one.
 * ParseJson then reads the chosen text into `values`, where keys are matched through a table and
 * percentages are bounded. The BalanceCentral instance must exist before the download starts.
 */
#include "services/BalanceCentral.h"

#include "core/SceneManagement.h"
#include "core/SingletonBehaviour.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFiles.h"
#include "menus/maps/MapLevels.h"
#include "services/OnlineSettings.h"
#include "services/ServerText.h"

namespace quarry {
namespace {

constexpr char kCacheFile[] = "DynamicBalanceSettings.json";
constexpr char kBuiltInFile[] = "settings/DynamicBalanceSettings.json";

/// A share below -100 percent would turn an amount negative, and one far above would make a level unwinnable or
/// overflow what it raises; the shares that a server tunes a level with lie well inside.
constexpr float kLowestPercent = -100, kHighestPercent = 1000;
/// A player who cannot move cannot win, so the speed keeps a tenth of itself at least.
constexpr float kLowestSpeedPercent = -90;

// The pointer to member lets one table entry serve all levels, and `lowest` lets a single
// percentage have a stricter floor than the rest.
struct Percentage {
    std::string_view name;
    float LevelBalance::*field;
    float lowest = kLowestPercent;
};

// Keys are put in upper case before they are compared, so a name added here must be in upper case
// to be found.
constexpr Percentage kPercentages[] = {
    {"NUMBEROFCLIPS", &LevelBalance::numberOfClips}, {"AMMODROPS", &LevelBalance::ammoDrops},
    {"AIDAMAGE", &LevelBalance::aiDamage},           {"AIHEALTHPOINTS", &LevelBalance::aiHealthPoints},
    {"HEALTHPACKS", &LevelBalance::healthPacks},     {"PLAYERSPEED", &LevelBalance::playerSpeed, kLowestSpeedPercent},
};

// A null field means that the key names no percentage. Otherwise it points into the BalanceValues
// that was searched, and must not outlive it.
struct FoundPercentage {
    float* field = nullptr;
    float lowest = kLowestPercent;
};

FoundPercentage FindPercentage(BalanceValues& values, std::string_view key) {
    for (std::size_t level = 0; level < values.levels.size(); ++level) {
        for (const Percentage& percentage : kPercentages) {
            // Keys count levels from 1 and the array from 0: "LEVEL3_AIDAMAGE" leads to
            // levels[2].aiDamage.
            if (key == fmt::format("LEVEL{}_{}", level + 1, percentage.name))
                return {&(values.levels[level].*percentage.field), percentage.lowest};
        }
    }
    return {};
}

template <class T>
bool Assign(T& field, std::optional<T> value) {
    // Without a value the field keeps what it had, and the caller learns of the failure from the
    // result.
    if (value) field = *value;
    return value.has_value();
}

std::optional<float> AsPercentage(std::string_view key, std::string_view text, float lowest, bool quiet) {
    const std::optional<float> percent = ServerText::AsReal(text);
    if (!percent) return percent;
    // Out-of-range values are bounded, not refused: -150 becomes -100, or -90 for the player's
    // speed, and 5000 becomes 1000. Text that is not a number gives no value at all.
    const float bounded = Clamp(*percent, lowest, kHighestPercent);
    if (bounded != *percent && !quiet)
        Log::Warning("{} of {} percent is out of range, and taken as {}", key, *percent, bounded);
    return bounded;
}

/// Returns whether the whole text was balance settings, which an object of nothing but unknown members is not.
/// A `quiet` read only tries the text, and warns of nothing.
bool Read(std::string_view json, BalanceValues& values, bool quiet = false) {
    const auto members = ServerText::Members(json);
    if (!members) return false;

    // An object with no members counts as valid settings that change nothing.
    bool recognised = members->empty();
    for (const auto& [name, value] : *members) {
        const std::string key = ServerText::UpperCase(name);
        if (const FoundPercentage percentage = FindPercentage(values, key); percentage.field) {
            // One bad value ends the read, but members before it have already been assigned. A
            // caller that needs all or nothing must read into a separate BalanceValues first.
            if (!Assign(*percentage.field, AsPercentage(name, value, percentage.lowest, quiet))) return false;
            recognised = true;
        } else if (key == "OTHERS_INVULNERABILITYDURATION") {
            if (!Assign(values.invulnerabilityDuration, ServerText::AsWhole(value))) return false;
            recognised = true;
        }
    }
    return recognised;
}

}  // namespace

REFLECT(LevelBalance, STATE(numberOfClips, ammoDrops, aiDamage, aiHealthPoints, healthPacks, playerSpeed));
REFLECT(BalanceValues, STATE(levels, invulnerabilityDuration));
REFLECT(BalanceCentral,
        STATE(values, jsonToRead, DynamicBalanceURL, GetNumberOfClips, GetAmmoDrops, GetAIDamage, GetAIHealthPoints,
              GetHealthPacks, GetPlayerSpeed, GetInvulnerabilityDuration),
        OPERATIONS(UseNewSettings, UseCurrentSettings, ParseJson));
REFLECT(LoadBalanceSettings);

int RaisedByPercent(int amount, float percent) {
    // The change is cut towards zero before it is added: 15 raised by 10 percent gains 1, not 1.5,
    // and gives 16, while -10 percent gives 14. Working in double keeps a large amount times the
    // percentage from overflowing an int.
    return TruncateToInt(amount + std::trunc(static_cast<double>(percent) * amount / 100));
}

void BalanceCentral::OnCreate() {
    KeepFirst(instance_, *this);
    dynamicBalanceURL_ =
        fmt::format("{}/DynamicVariables/{}/balance-settings.json?q={}", OnlineSettings::Instance().settingsServer,
                    Application::Identifier(), ServerText::Stamp());
}

LevelBalance BalanceCentral::ActiveLevel() const {
    const int level = SceneManagement::LevelIndex();
    // The index alone is not enough: the scene's name must also be that of the level. Any other
    // scene, or a level beyond the table, gets a default LevelBalance. Level 4 reads levels[3].
    const bool tuned = level >= 1 && level <= std::ssize(values.levels) && SceneManagement::Name() == LevelScene(level);
    return tuned ? values.levels[level - 1] : LevelBalance();
}

void BalanceCentral::UseNewSettings(std::string jsonText) {
    // The text is tried on a throwaway object, so a read that fails halfway leaves `values`
    // untouched by the trial. It is quiet because ParseJson gives the range warnings.
    if (BalanceValues trial; !Read(jsonText, trial, true)) {
        UseCurrentSettings();
    } else if (!DataFiles::Write(kCacheFile, jsonText)) {
        return;
    }
    jsonToRead = std::move(jsonText);
    ParseJson();
}

void BalanceCentral::UseCurrentSettings() {
    // The cache comes first because it holds downloaded settings; the built-in file serves when
    // there is no cache to read.
    std::optional<std::string> text = DataFiles::Read(kCacheFile);
    if (!text) text = Content::ReadFile(kBuiltInFile);
    jsonToRead = text.value_or("");
    ParseJson();
}

void BalanceCentral::ParseJson() {
    // Reads over the present values, so a setting that the text does not mention keeps its earlier
    // value.
    Read(jsonToRead, values);
}

Routine LoadBalanceSettings::Download() {
    const auto balance = BalanceCentral::Instance();
    const WebRequest download = ServerText::Download(balance->DynamicBalanceURL());
    // The routine is suspended here until the reply is in, so the body must not be looked at any
    // earlier.
    co_await WaitForReply(download);

    if (download->body.empty()) {
        balance->UseCurrentSettings();
    } else {
        balance->UseNewSettings(download->body);
    }
}

}  // namespace quarry
