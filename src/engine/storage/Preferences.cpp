#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFile.h"

namespace quarry::Preferences {
namespace {

constexpr float kRetrySeconds = 5;
/// Keys named in a report; a damaged page may make up any number of them.
constexpr std::size_t kNamedKeys = 10;

/// "1 value", "2 values"
std::string Count(std::size_t count, std::string_view thing) {
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

std::string DescribeLoss(const SalvagedSave& salvaged) {
    std::vector<std::string> losses;
    const std::vector<std::string>& keys = salvaged.lostKeys;
    for (std::size_t i = 0; i < std::min(keys.size(), kNamedKeys); ++i)
        losses.push_back(fmt::format("\"{}\"", keys[i]));
    if (keys.size() > kNamedKeys) losses.push_back(Count(keys.size() - kNamedKeys, "more value"));
    if (salvaged.lostRows > 0) {
        losses.push_back(Count(salvaged.lostRows, "value") +
                         (salvaged.lostRows == 1 ? " whose key is" : " whose keys are") + " lost too");
    }
    if (salvaged.lostPages > 0) losses.push_back(Count(salvaged.lostPages, "page") + " of values");
    if (losses.empty()) return "nothing that can be told is lost";
    return fmt::format("lost {}", fmt::join(losses, ", "));
}

/// Holds every value in memory, and follows with the file as well as it can.
class Store : public System {
public:
    Store() {
        if (DataFiles::Folder().empty()) return;
        path_ = DataFiles::Folder() + "/preferences.db";
        RemoveDrafts(DataFiles::Folder());  // of files that a write was replacing when the game stopped
        Load();
    }
    ~Store() override { Commit(); }

    const SavedValue* Find(std::string_view key) const {
        const auto entry = values_.find(key);
        return entry == values_.end() ? nullptr : &entry->second;
    }

    void Set(std::string_view key, SavedValue value) {
        if (const SavedValue* old = Find(key); old && *old == value) return;
        values_[std::string(key)] = std::move(value);
        changed_.emplace(key);
    }

    void Delete(std::string_view key) {
        if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
    }

    void DeleteAll() {
        MarkAllChanged();
        values_.clear();
    }

    void OnStage(Stage stage) override {
        if (stage != Stage::Commit || Time::Real() < retryTime_) return;
        if (!Commit()) retryTime_ = Time::Real() + kRetrySeconds;
    }

private:
    void Load() {
        try {
            const std::optional<std::string> aside = SaveFile::TakeUpDraft(path_);
            if (aside && !aside->empty()) Log::Warning("The old save is kept as {}", *aside);
        } catch (const SaveError& error) {
            ReportWriteFailure(error);
            try {
                // It holds all that the save held, and more: it goes in place at the first commit that can.
                values_ = SaveFile::ReadDraft(path_);
                unreadable_ = true;
                return;
            } catch (const SaveError&) {
                // Then the save is read as it stands, and the draft stays until a start can put it in place.
            }
        }
        std::error_code ignored;
        if (!std::filesystem::exists(path_, ignored)) return;
        try {
            file_ = SaveFile::Open(path_);
            values_ = file_->Read();
        } catch (const UnwritableSave&) {
            // Left in place it would lose every change; the next commit keeps it aside and starts a new one.
            file_.reset();
            LoadWithoutWriting();
            if (!unreadable_) Log::Warning("Cannot write to the save {}. A new one takes its place.", path_);
            unreadable_ = true;
        } catch (const DamagedSave& error) {
            file_.reset();
            LoadWithoutWriting(error.what());
        } catch (const SaveError& error) {
            // A full disk or a locked folder: the file may well be sound, so it stays, and each commit tries again.
            file_.reset();
            LoadWithoutWriting();
            ReportWriteFailure(error);
        }
    }

    /// `damage` is what SQLite has already said against the file, if anything.
    void LoadWithoutWriting(std::optional<std::string> damage = std::nullopt) {
        try {
            values_ = SaveFile::OpenToRead(path_).Read();
        } catch (const DamagedSave& error) {
            Salvage(error.what());
        } catch (const SaveError&) {
            if (damage) {
                Salvage(*damage);
                return;
            }
            // Reading its pages needs nothing that SQLite may be short of, but says nothing of whether they are
            // sound: SQLite judges that before the next commit.
            SalvagedSave salvaged = SalvageOrNothing();
            values_ = std::move(salvaged.values);
            unjudgedLoss_ = DescribeLoss(salvaged);
        }
    }

    void Salvage(std::string_view damage) {
        unreadable_ = true;
        SalvagedSave salvaged = SalvageOrNothing();
        if (salvaged.values.empty()) {
            Log::Warning("Cannot read the save {}: {}. Starting afresh.", path_, damage);
            return;
        }
        values_ = std::move(salvaged.values);
        ReportDamage(DescribeLoss(salvaged));
    }

    void ReportDamage(std::string_view loss) const {
        Log::Warning("The save {} is damaged: {}. What still reads, {}, goes into a new save.", path_, loss,
                     Count(values_.size(), "value"));
    }

    /// No file, however it is made, may keep the game from starting.
    SalvagedSave SalvageOrNothing() const {
        try {
            return SaveFile::Salvage(path_);
        } catch (const std::exception&) {
            return {};
        }
    }

    void ReportWriteFailure(const SaveError& error) {
        if (std::exchange(failureReported_, true)) return;
        Log::Warning("Cannot write the save {}: {}. Progress is lost unless that changes.", path_, error.what());
    }

    bool Commit() {
        if (path_.empty() || (changed_.empty() && !unreadable_)) return true;
        try {
            if (file_ && !file_->StillInPlace()) file_.reset();  // its folder was removed, or another file put there
            if (!file_) Reopen();
            file_->Write(changed_, values_);
            changed_.clear();
            return true;
        } catch (const SaveError& error) {
            file_.reset();
            ReportWriteFailure(error);
            return false;
        }
    }

    void Reopen() {
        if (unjudgedLoss_) Judge();
        if (unreadable_) {
            const std::string aside = SaveFile::Replace(path_, values_);
            if (!aside.empty()) Log::Warning("The old save is kept as {}", aside);
            unreadable_ = false;
            // It holds every value, and only what changes from now on is written: writing every row again would take
            // more room than the salvage measured.
            file_ = SaveFile::Open(path_);
            return;
        }
        file_ = SaveFile::Open(path_);
        MarkAllChanged();  // the file may be a new one
    }

    /// Lets SQLite say whether the file whose pages were read past it is sound, before anything is written to it.
    void Judge() {
        try {
            SaveFile::Open(path_).Read();
        } catch (const DamagedSave&) {
            ReportDamage(*unjudgedLoss_);
            unreadable_ = true;
        } catch (const UnwritableSave&) {
            unreadable_ = true;
        }
        unjudgedLoss_.reset();
    }

    void MarkAllChanged() {
        for (const auto& [key, value] : values_) changed_.insert(key);
    }

    std::string path_;
    std::optional<SaveFile> file_;
    SavedValues values_;
    std::set<std::string> changed_;
    /// What lies at `path_` must be set aside before anything is written there: it cannot be read, or written.
    bool unreadable_ = false;
    /// What a reading of the pages lost, while SQLite has not yet judged the file: a full disk kept it from opening.
    std::optional<std::string> unjudgedLoss_;
    bool failureReported_ = false;
    float retryTime_ = 0;
};

const SavedValue* Find(std::string_view key) {
    return Run::Get<Store>().Find(key);
}

template <class T>
T GetAs(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return GetAs(key, fallback);
}

float GetReal(std::string_view key, float fallback) {
    return GetAs(key, fallback);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    return GetAs(key, std::string(fallback));
}

Value Get(std::string_view key) {
    const SavedValue* saved = Find(key);
    return saved ? std::visit([](const auto& value) { return Value(value); }, *saved) : Value();
}

void SetInt(std::string_view key, int value) {
    Run::Get<Store>().Set(key, value);
}

void SetReal(std::string_view key, float value) {
    Run::Get<Store>().Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    Run::Get<Store>().Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

void Delete(std::string_view key) {
    Run::Get<Store>().Delete(key);
}

void DeleteAll() {
    Run::Get<Store>().DeleteAll();
}

}  // namespace quarry::Preferences
