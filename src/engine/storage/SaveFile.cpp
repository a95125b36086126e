#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/math/Scalar.h"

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

void RemoveWithJournals(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix, ignored);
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

/// A descriptor of the folder that holds `path` when the path is too long to be given to SQLite as it is; -1 when
/// it is short enough or the folder cannot be opened.
int OpenFolderOf(const std::string& path) {
    if (path.size() <= kLongestPlainName) return -1;
    const fs::path folder = fs::path(path).parent_path();
    return open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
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

    SaveFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // With a write-ahead log a commit needs no sync: a power cut may lose the last ones, but never tears one.
    Execute(file.database_.get(),
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;");
    Execute(file.database_.get(), kSchema);
    if (sqlite3_db_readonly(file.database_.get(), "main") == 1) throw UnwritableSave("it cannot be written");
    return file;
}

SaveFile SaveFile::OpenToRead(const std::string& path) {
    // Reading an immutable file creates nothing beside it, but would pass over a log that a crash has left. An empty
    // one, as a full disk leaves, holds nothing to pass over.
    std::error_code error;
    const bool hasLog = fs::file_size(path + "-wal", error) > 0 && !error;
    return {path, SQLITE_OPEN_READONLY, hasLog ? "" : "?immutable=1"};
}

std::string SaveFile::SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".unreadable";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.unreadable-{}", path, number);

    fs::rename(path, aside, error);
    if (error) throw SaveError(error.message());
    for (const char* journal : {"-wal", "-shm"}) fs::rename(path + journal, aside + journal, error);
    return aside;
}

std::string SaveFile::Replace(const std::string& path, const SavedValues& values) {
    const std::string draft = path + ".new";
    RemoveWithJournals(draft);
    try {
        // A rollback journal with full syncs: once the commit returns, the draft is whole on disk by itself.
        SaveFile file(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Execute(file.database_.get(), kSchema);
        std::set<std::string> keys;
        for (const auto& [key, value] : values) keys.insert(key);
        file.Write(keys, values);
    } catch (const SaveError&) {
        RemoveWithJournals(draft);
        throw;
    }
    std::string aside;
    try {
        aside = SetAside(path);
    } catch (const SaveError&) {
        RemoveWithJournals(draft);
        throw;
    }
    std::error_code error;
    fs::rename(draft, path, error);
    if (error) {
        fs::rename(aside, path, error);  // put the old one back rather than leave no save at all
        RemoveWithJournals(draft);
        throw SaveError(error.message());
    }
    return aside;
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
    Statement store(database_.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement remove(database_.get(), "DELETE FROM preferences WHERE key = ?");

    Execute(database_.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        if (const auto entry = values.find(key); entry != values.end()) {
            std::visit([&](const auto& value) { store.Run(key, value); }, entry->second);
        } else {
            remove.Run(key);
        }
    }
    Execute(database_.get(), "COMMIT");
}

}  // namespace quarry
