#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace quarry {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SQLite's own verdict on the file: damaged, not a database, or of a format that it cannot read. A failure of the
/// machine (a full disk, a folder that cannot be entered, memory) says nothing about the file and is a plain
/// `SaveError`.
class DamagedSave : public SaveError {
public:
    using SaveError::SaveError;
};

/// The file can be read but never written, as when its header is damaged or it is write-protected.
class UnwritableSave : public SaveError {
public:
    using SaveError::SaveError;
};

/// The rows that could be read from a damaged save, and a count of those that could not.
struct SalvagedSave {
    SavedValues values;
    /// Rows whose key still reads but not their value.
    std::vector<std::string> lostKeys;
    /// Rows of which nothing reads.
    int lostRows = 0;
    /// Pages too damaged to tell how many rows they held.
    int lostPages = 0;
};

/// An open SQLite database of keys and values. Every operation throws a `SaveError`.
class SaveFile {
public:
    /// Creates the file and its folder when they are missing. Throws an `UnwritableSave` for a file that opens but
    /// will take no change.
    static SaveFile Open(const std::string& path);
    /// Needs no right to write, not even to the folder.
    static SaveFile OpenToRead(const std::string& path);

    /// Writes `values` whole into a new file first, and only then sets the file at `path` aside, with its journals, and
    /// puts the new one in its place; returns the name the old one is kept under. A whole file, the old or the new,
    /// stands at `path` with its own journals or none at every instant, whatever fails or whenever the program dies.
    static std::string Replace(const std::string& path, const SavedValues& values);
    /// The bytes of the file that `Replace` makes of `values`, which it writes alike into memory to tell.
    static std::uintmax_t ReplacementBytes(const SavedValues& values);
    /// Of every file that `Replace` makes.
    static constexpr std::size_t kPageBytes = 4096;
    /// Finishes a `Replace` that the program stopped during: a draft that was written whole takes the place of the
    /// file at `path` as `Replace` would have put it; one that is not whole is removed. Returns the name the old file
    /// is kept under (empty when there was none), or nothing when no draft was put in place.
    static std::optional<std::string> TakeUpDraft(const std::string& path);
    /// What a whole draft holds that `TakeUpDraft` could not put in place.
    static SavedValues ReadDraft(const std::string& path);

    /// Throws a `DamagedSave` for a file that is damaged anywhere, since a damaged table may read and then lose what is
    /// written.
    SavedValues Read();
    /// Whatever rows still read in the pages of the file and its log, which SQLite need not be able to open.
    /// Reads nothing larger than a save could be.
    static SalvagedSave Salvage(const std::string& path);
    /// In one transaction, stores each of `keys` as `values` has it, or removes it. Close the file after a failure.
    void Write(const std::set<std::string>& keys, const SavedValues& values);
    /// False once the file that `Open` opened no longer stands at its path, as when its folder has been removed; it is
    /// then closed, with its log, and the path is to be opened anew.
    bool StillInPlace();

private:
    /// Open for as long as the database is: SQLite reaches the file and its journal through it.
    struct Folder {
        explicit Folder(int descriptor) : descriptor(descriptor) {}
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        ~Folder();
        int descriptor;
    };

    /// `query` follows the file's name in its address, as "?immutable=1".
    SaveFile(const std::string& path, int flags, std::string_view query = "");

    /// Writes the table and `values` into a new file.
    void WriteWhole(const SavedValues& values);
    /// `Write` without its transaction.
    void WriteRows(const std::set<std::string>& keys, const SavedValues& values);

    std::unique_ptr<Folder> folder_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    /// Of a file opened to be written.
    std::string path_;
    std::pair<std::uint64_t, std::uint64_t> identity_, logIdentity_, indexIdentity_;  // device and inode
};

}  // namespace quarry
