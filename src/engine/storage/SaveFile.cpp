#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/math/Scalar.h"
#include "engine/storage/Files.h"

namespace quarry {
namespace {

namespace fs = std::filesystem;

/// Long enough for a second copy of the game to finish its own commit.
constexpr int kBusyMilliseconds = 250;

/// Failures of the machine rather than of the file: the same file may read and take changes another time.
bool IsMachineFault(int result) {
    switch (result & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL: return true;
        default: return false;
    }
}

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (IsMachineFault(result)) throw SaveError(sqlite3_errmsg(database));
    throw DamagedSave(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

constexpr const char* kSchema =
    // A salvage reads every page of rows, so none that is freed may keep rows that were replaced.
    "PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// What SQLite keeps beside a file under the file's name: a log must never meet a file that it was not written for.
constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};

void RemoveWithJournals(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    for (const char* journal : kJournals) fs::remove(path + journal, ignored);
}

/// The device and inode of a file; none when it is missing.
std::pair<std::uint64_t, std::uint64_t> IdentityOf(const std::string& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) return {};
    return {file.st_dev, file.st_ino};
}

/// The second name that `LogKeeper` gives a log.
std::string KeptLogOf(const std::string& path) {
    return path + "-wal.kept";
}

/// Puts back a log that a program which died during an opening had kept, if its log has gone since; otherwise the
/// kept name is dropped.
void PutBackKeptLog(const std::string& path) {
    const std::string log = path + "-wal", kept = KeptLogOf(path);
    std::error_code error;
    if (!fs::exists(kept, error)) return;
    if (!fs::exists(log, error) || !fs::equivalent(log, kept, error)) {
        fs::rename(kept, log, error);
    } else {
        fs::remove(kept, error);
    }
}

/// Gives the file a second name, which keeps it whole whatever then happens under the first; a copy where the file
/// system has no links.
void KeepAs(const std::string& path, const std::string& copy) {
    if (link(path.c_str(), copy.c_str()) == 0) return;
    const int failure = errno;
    std::error_code error;
    if (failure == EEXIST && fs::equivalent(path, copy, error)) return;
    if ((failure == EPERM || failure == EOPNOTSUPP) && fs::copy_file(path, copy, error)) return;
    throw SaveError(fmt::format("{} cannot be kept: {}", path, std::strerror(failure)));
}

/// Keeps a second name for a log that holds commits while a read-write opening is tried: closing a connection that
/// failed to open may let SQLite remove the log without folding it into the file first.
class LogKeeper {
public:
    explicit LogKeeper(std::string path) : path_(std::move(path)) {
        PutBackKeptLog(path_);
        std::error_code error;
        const auto size = fs::file_size(path_ + "-wal", error);
        if (error || size == 0) return;
        KeepAs(path_ + "-wal", KeptLogOf(path_));
        kept_ = true;
    }
    LogKeeper(const LogKeeper&) = delete;
    LogKeeper& operator=(const LogKeeper&) = delete;
    ~LogKeeper() {
        if (kept_) PutBackKeptLog(path_);
    }

    /// The opening has succeeded, and the log is SQLite's to keep.
    void Release() {
        std::error_code ignored;
        if (std::exchange(kept_, false)) fs::remove(KeptLogOf(path_), ignored);
    }

private:
    std::string path_;
    bool kept_ = false;
};

/// Bytes that a folder must take for a failed opening to say something of the file: the log's index takes 32 KiB,
/// and a first commit a few pages of 4 KiB.
constexpr std::size_t kRoomToOpen = 64 << 10;

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// Where `Replace` writes the new save until it is whole.
std::string DraftOf(const std::string& path) {
    return path + ".new";
}

/// The first of "<path>.unreadable", "<path>.unreadable-2"... that is free or already another name of the file.
std::string AsideName(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".unreadable";
    for (int number = 2; fs::exists(aside, error) && !fs::equivalent(aside, path, error); ++number)
        aside = fmt::format("{}.unreadable-{}", path, number);
    return aside;
}

/// Makes renames and new names in the folder of `path` last through a power cut.
void SyncFolderOf(const std::string& path) {
    const int descriptor = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Moves the file at `path`, if any, aside and `draft` into its place, so that at every instant one of them stands
/// at `path` with its own journals or none: the old file keeps its name until the draft takes it in one rename,
/// and its journals go aside with it before. Returns the name the old file is kept under, empty when there was
/// none. On a failure the draft stays where it is.
std::string PutInPlace(const std::string& draft, const std::string& path) {
    PutBackKeptLog(path);
    std::error_code error;
    std::string aside;
    if (fs::exists(path, error)) {
        aside = AsideName(path);
        KeepAs(path, aside);
    }
    std::vector<const char*> moved;
    const auto putBack = [&] {
        for (const char* journal : moved) fs::rename(aside + journal, path + journal, error);
    };
    for (const char* journal : kJournals) {
        if (!fs::exists(path + journal, error)) continue;
        if (aside.empty()) aside = AsideName(path);  // the journals of a file that has gone
        fs::rename(path + journal, aside + journal, error);
        if (error) {
            const std::string failure = error.message();
            putBack();
            throw SaveError(failure);
        }
        moved.push_back(journal);
    }
    fs::rename(draft, path, error);
    if (error) {
        const std::string failure = error.message();
        putBack();
        throw SaveError(failure);
    }
    SyncFolderOf(path);
    return aside;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    template <class... Args>
    void Run(const Args&... arguments) {
        int index = 0;
        (Check(database_, Bind(++index, arguments)), ...);
        NextRow();
        sqlite3_reset(statement_);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        Check(database_, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
    }

    SavedValue Column(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return TruncateToInt(static_cast<double>(sqlite3_column_int64(statement_, column)));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char byte : path) uri += fmt::format("%{:02X}", byte);
    return uri;
}

/// SQLite's own file system, except that it takes a name as it is given. Its own makes a name absolute, resolves
/// every link in it, and then refuses a name longer than 512 bytes: that would undo the short name through the
/// folder's descriptor which lets a save lie in a folder of any depth.
const char* NamesAsGiven() {
    static const char* const name = [] {
        static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
        vfs.zName = "quarry-names-as-given";
        vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            if (std::strlen(name) >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
            std::strcpy(out, name);
            return SQLITE_OK;
        };
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

/// SQLite's own file system takes names of up to 512 bytes, and its journals add a few to the save's.
constexpr std::size_t kLongestPlainName = 480;

/// The name that SQLite's own file system makes of `path`: absolute, with every link resolved; empty when that
/// cannot be told.
std::string FullName(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return "";
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return error ? "" : (folder / absolute.filename()).string();
}

/// A descriptor of the folder that holds `path` when the path is too long to be given to SQLite as it is; -1 when
/// it is short enough or the folder cannot be opened.
int OpenFolderOf(const std::string& path) {
    const std::string fullName = FullName(path);
    if (!fullName.empty() && fullName.size() <= kLongestPlainName) return -1;
    return open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

SaveFile::Folder::~Folder() {
    if (descriptor >= 0) close(descriptor);
}

SaveFile::SaveFile(const std::string& path, int flags, std::string_view query)
    : folder_(std::make_unique<Folder>(OpenFolderOf(path))), database_(nullptr, sqlite3_close) {
    const std::string viaFolder =
        fmt::format("/proc/self/fd/{}/{}", folder_->descriptor, fs::path(path).filename().string());
    std::error_code ignored;
    const bool shortName = folder_->descriptor >= 0 && fs::exists(fs::path(viaFolder).parent_path(), ignored);
    const std::string name = UriOf(shortName ? viaFolder : path) + std::string(query);

    sqlite3* database = nullptr;
    const int result =
        sqlite3_open_v2(name.c_str(), &database, flags | SQLITE_OPEN_URI, shortName ? NamesAsGiven() : nullptr);
    database_.reset(database);
    Check(database, result);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
}

SaveFile SaveFile::Open(const std::string& path) {
    std::error_code ignored;  // opening fails too
    fs::create_directories(fs::path(path).parent_path(), ignored);

    LogKeeper keeper(path);
    SaveFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        // With a write-ahead log a commit needs no sync: a power cut may lose the last ones, but never tears one.
        Execute(file.database_.get(),
                "PRAGMA journal_mode = WAL;"
                "PRAGMA synchronous = NORMAL;");
        Execute(file.database_.get(), kSchema);
    } catch (const DamagedSave&) {
        throw;
    } catch (const SaveError& error) {
        // As SQLite answers a log that it will not read, which would otherwise stop every save for ever.
        const bool refused = (sqlite3_errcode(file.database_.get()) & 0xff) == SQLITE_CANTOPEN;
        if (refused && HasRoomFor(FolderOf(path), kRoomToOpen))
            throw DamagedSave(fmt::format("{}, though its folder takes new files", error.what()));
        throw;
    }
    if (sqlite3_db_readonly(file.database_.get(), "main") == 1) throw UnwritableSave("it cannot be written");
    file.path_ = path;
    file.identity_ = IdentityOf(path);
    file.logIdentity_ = IdentityOf(path + "-wal");
    file.indexIdentity_ = IdentityOf(path + "-shm");
    keeper.Release();
    return file;
}

SaveFile SaveFile::OpenToRead(const std::string& path) {
    // Reading an immutable file creates nothing beside it, but would pass over a log that a crash has left. An empty
    // one, as a full disk leaves, holds nothing to pass over.
    std::error_code error;
    const bool hasLog = fs::file_size(path + "-wal", error) > 0 && !error;
    return {path, SQLITE_OPEN_READONLY, hasLog ? "" : "?immutable=1"};
}

void SaveFile::WriteWhole(const SavedValues& values) {
    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    // The table and its rows in one transaction, so that a draft that has a table has every row.
    Execute(database_.get(), fmt::format("PRAGMA page_size = {}", kPageBytes).c_str());
    Execute(database_.get(), "BEGIN IMMEDIATE");
    Execute(database_.get(), kSchema);
    WriteRows(keys, values);
    Execute(database_.get(), "COMMIT");
}

std::string SaveFile::Replace(const std::string& path, const SavedValues& values) {
    const std::string draft = DraftOf(path);
    RemoveWithJournals(draft);
    try {
        // A rollback journal with full syncs: once the commit returns, the draft is whole on disk by itself.
        SaveFile(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).WriteWhole(values);
    } catch (const SaveError&) {
        RemoveWithJournals(draft);
        throw;
    }
    return PutInPlace(draft, path);  // on a failure the draft stays, whole, for the next start to take up
}

std::uintmax_t SaveFile::ReplacementBytes(const SavedValues& values) {
    SaveFile memory(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
    memory.WriteWhole(values);
    Statement pages(memory.database_.get(), "PRAGMA page_count");
    pages.NextRow();
    return static_cast<std::uintmax_t>(std::get<int>(pages.Column(0))) * kPageBytes;
}

std::optional<std::string> SaveFile::TakeUpDraft(const std::string& path) {
    const std::string draft = DraftOf(path);
    std::error_code error;
    if (!fs::exists(draft, error)) return std::nullopt;
    // Whole once the one transaction that writes it has committed: its journal is gone and its table reads.
    bool whole = !fs::exists(draft + "-journal", error);
    try {
        if (whole) OpenToRead(draft).Read();
    } catch (const SaveError&) {
        whole = false;
    }
    if (!whole) {
        RemoveWithJournals(draft);
        return std::nullopt;
    }
    return PutInPlace(draft, path);
}

bool SaveFile::StillInPlace() {
    if (IdentityOf(path_) == identity_) return true;
    // SQLite leaves the log of a moved file where it is, and it would be read into whatever file next has that name.
    database_.reset();
    std::error_code ignored;
    if (IdentityOf(path_ + "-wal") == logIdentity_) fs::remove(path_ + "-wal", ignored);
    if (IdentityOf(path_ + "-shm") == indexIdentity_) fs::remove(path_ + "-shm", ignored);
    return false;
}

SavedValues SaveFile::ReadDraft(const std::string& path) {
    return OpenToRead(DraftOf(path)).Read();
}

SavedValues SaveFile::Read() {
    // A damaged table may still read, and then lose what is written to it.
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamagedSave("it is damaged");

    SavedValues values;
    Statement rows(database_.get(), "SELECT key, value FROM preferences WHERE typeof(key) = 'text'");
    while (rows.NextRow()) values[rows.Text(0)] = rows.Column(1);
    return values;
}

void SaveFile::Write(const std::set<std::string>& keys, const SavedValues& values) {
    Execute(database_.get(), "BEGIN IMMEDIATE");
    WriteRows(keys, values);
    Execute(database_.get(), "COMMIT");
}

void SaveFile::WriteRows(const std::set<std::string>& keys, const SavedValues& values) {
    Statement store(database_.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement remove(database_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : keys) {
        if (const auto entry = values.find(key); entry != values.end()) {
            std::visit([&](const auto& value) { store.Run(key, value); }, entry->second);
        } else {
            remove.Run(key);
        }
    }
}

}  // namespace quarry
