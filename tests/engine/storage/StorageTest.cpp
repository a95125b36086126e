/*
 * Tests how the game's preferences and data files survive restarts, kills, full disks, failing
 * system calls and damaged bytes. The fixture starts and quits games on one data folder, lays down
 * saves as a crash or damage would leave them, and runs risky play in child processes that report
 * back through a pipe. Most of the damage is made by editing the bytes of SQLite's file or log
 * directly, or by building pages by hand, so the offsets and small constants follow SQLite's file
 * format. A test then either starts a game on the result or calls the salvage by itself, and
 * compares the values with what was stored. Files are edited while no game is running, since an
 * open database would go on from its own view of them.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "NameFaults.h"
#include "engine/storage/Base64.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "support/MemoryLimit.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

namespace fs = std::filesystem;

class StorageTest : public SceneTest {
protected:
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", options.dataFolder, name); }
    std::string SavePath() const { return PathOf("preferences.db"); }
    // Reads through a second opening of the file, so it shows what has been committed and not what
    // a running game holds in memory.
    SavedValues OnDisk() const { return SaveFile::OpenToRead(SavePath()).Read(); }

    // Values read after this come from the disk, because the game that held them in memory has
    // quit.
    void Restart() {
        Quit();
        Game();
    }

    /// What `play` returns, run in a child process; "killed" when the child dies of a signal.
    static std::string InAChild(const std::function<std::string()>& play) {
        int report[2];
        if (pipe(report) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            // A child that hangs dies of SIGALRM after a minute, which ends the parent's read
            // below. Only SIGKILL is reported as "killed", so a hang or a crash comes back as "the
            // child failed".
            alarm(60);
            const std::string said = play();
            const ssize_t written = write(report[1], said.data(), said.size());
            // `_exit` skips the exit handlers and the flushing of buffers that the child inherited
            // from the test process, which would otherwise run twice.
            _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
        }
        // The parent has to give up its own write end, or the read below would wait for ever: a
        // pipe reports its end only when no writer is left. Reading comes before `waitpid`, so a
        // child with a long report is not stuck on a full pipe.
        close(report[1]);
        std::string said;
        char buffer[256];
        for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the child failed: " + said;
    }

    /// The same in a child in which no file may grow, as on a full disk, until it calls `RoomAgain`.
    static std::string OnAFullDisk(const std::function<std::string()>& play) {
        return InAChild([&] {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails as it would on a full disk
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit drops, which is what lets `RoomAgain` raise it later without
            // privileges. At zero even a write inside a file's present length fails. Pipes are not
            // bound by this limit, so the report still gets through, and the parent keeps its own
            // limits.
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
            return play();
        });
    }

    static void RoomAgain() {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// A save that a crash left with its log, which holds its last session: "cubes" 9 and "key 0" 100 over "key 0"
    /// to "key 299".
    void LayDownACrashLeftSave() {
        // Two sessions are needed. The first quits cleanly, so its 300 keys are in the file
        // itself; the second leaves its two changes in the log. Afterwards no game is running. The
        // assertions here only leave this helper, so callers wrap it in `ASSERT_NO_FATAL_FAILURE`.
        Game();
        for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
        Restart();
        Preferences::SetInt("cubes", 9);
        Preferences::SetInt("key 0", 100);
        Frames(2);  // committed to the log, which only a clean quit folds into the file
        std::map<std::string, std::string> crashed;
        // The three files are copied while the session is still open, and put back after it has
        // quit. Copied after `Quit`, they would show a clean ending with nothing left in the log.
        for (const char* part : {"", "-wal", "-shm"}) crashed[part] = *ReadWholeFile(SavePath() + part);
        Quit();
        for (const auto& [part, bytes] : crashed) ASSERT_TRUE(ReplaceFile(SavePath() + part, bytes));
    }

    /// The same, but its log's header names a version that SQLite refuses, with every checksum made to match.
    void LayDownASaveWithARefusedLog() {
        ASSERT_NO_FATAL_FAILURE(LayDownACrashLeftSave());
        std::string log = *ReadWholeFile(SavePath() + "-wal");
        constexpr std::size_t kHeader = 32, kFrameHeader = 24, kVersion = 4;
        // Reads four bytes with the highest first, as the log stores its numbers. The cast to
        // unsigned keeps a byte such as 0xff from spreading its sign over the bytes read before
        // it.
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(log[at + i]);
            return value;
        };
        const auto put = [&](std::size_t at, std::uint32_t value) {
            for (std::size_t i = 0; i < 4; ++i) log[at + i] = static_cast<char>(value >> (24 - 8 * i));
        };
        // The lowest bit of the log's first word tells in which byte order its checksums take
        // their words. `word` reads big-endian, so `sum` swaps the words when the bit is clear.
        const bool bigEndian = (word(0) & 1) != 0;
        // Adds eight bytes at a time into a running pair. The caller passes the same pair on from
        // the header to each frame, so every checksum depends on all that comes before it.
        const auto sum = [&](std::size_t at, std::size_t size, std::uint32_t sums[2]) {
            for (std::size_t i = at; i < at + size; i += 8) {
                std::uint32_t first = word(i), second = word(i + 4);
                if (!bigEndian) first = __builtin_bswap32(first), second = __builtin_bswap32(second);
                sums[0] += first + sums[1];
                sums[1] += second + sums[0];
            }
        };
        // Changing this one number makes every later checksum wrong. With a stale checksum SQLite
        // would take the log as holding nothing and pass over it quietly; only a header whose sum
        // is right gets as far as having its version refused.
        put(kVersion, word(kVersion) + 1);
        std::uint32_t sums[2] = {0, 0};
        sum(0, 24, sums);
        put(24, sums[0]), put(28, sums[1]);
        const std::size_t page = word(8);
        // A frame's sum covers the first 8 bytes of its header and its page, but neither its salts
        // nor the sum itself. The bound leaves out a last frame that is cut short.
        for (std::size_t at = kHeader; at + kFrameHeader + page <= log.size(); at += kFrameHeader + page) {
            sum(at, 8, sums);
            sum(at + kFrameHeader, page, sums);
            put(at + 16, sums[0]), put(at + 20, sums[1]);
        }
        ASSERT_TRUE(ReplaceFile(SavePath() + "-wal", log));
        // Without the index SQLite has to rebuild it from the log, and so has to look at the
        // changed header.
        fs::remove(SavePath() + "-shm");
    }

    /// A save whose log holds its last session, "cubes" 9 and "key 0" 100 over "key 0" to "key 299", and whose
    /// file is damaged in a page that the log does not hold. A copy lies beside it as "copy.db".
    void LayDownADamagedSaveAndItsLog() {
        constexpr std::size_t kPage = 4096, kFrame = 24 + kPage;
        Game();
        for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
        Restart();
        Preferences::SetInt("cubes", 9);
        Preferences::SetInt("key 0", 100);
        Frames(1);
        // File and log are read while the session is open, for the log has to hold the two changes
        // that the file does not. The index is not copied, so the next opening starts from the log
        // alone.
        std::string file = *ReadWholeFile(SavePath());
        const std::string log = *ReadWholeFile(SavePath() + "-wal");
        Quit();

        std::set<std::size_t> logged;  // page numbers
        for (std::size_t at = 32; at + kFrame <= log.size(); at += kFrame) {
            // Takes the lower half of the frame's four-byte page number, which is enough for files
            // of up to 65,535 pages.
            logged.insert(static_cast<unsigned char>(log[at + 2]) << 8 | static_cast<unsigned char>(log[at + 3]));
        }
        // Looks for a leaf page of rows, marked by a first byte of 0x0a, that the log does not
        // hold: a copy in the log would stand in for the damaged page and hide the damage. The
        // search starts at page 2 because page 1 begins with the file's header.
        std::size_t leaf = 2;
        while (leaf * kPage <= file.size() && (file[(leaf - 1) * kPage] != '\x0a' || logged.contains(leaf))) ++leaf;
        ASSERT_LE(leaf * kPage, file.size()) << "every page of rows is in the log";
        // Past the page's 8-byte header lie two-byte pointers to its rows. Skipping 10 bytes
        // passes five of them, and the three bytes then ruin the sixth and the first half of the
        // seventh, so exactly two rows lose their place. Callers count on that: 300 keys and
        // "cubes" less 2 leave 299 values.
        file.replace((leaf - 1) * kPage + 8 + 10, 3, "\xff\xff\xff");
        ASSERT_TRUE(ReplaceFile(SavePath(), file) && ReplaceFile(SavePath() + "-wal", log));
        ASSERT_TRUE(ReplaceFile(PathOf("copy.db"), file) && ReplaceFile(PathOf("copy.db-wal"), log));
    }

    /// Never returns: it is meant to be killed.
    [[noreturn]] void SpendAndEarnForEver() {
        // Ends the process if the test that should kill it has itself gone.
        alarm(60);
        // Both values change within one frame and belong together, so a save in which they differ
        // holds half a frame.
        for (Game();; Frames(1)) {
            Preferences::SetInt("bought", Preferences::GetInt("bought") + 1);
            Preferences::SetInt("paid", Preferences::GetInt("bought"));
        }
    }
};

TEST_F(StorageTest, ValuesKeepTheirTypeAndBytesAcrossARestart) {
    // A quote, a zero byte and a byte that is not valid UTF-8, all as data. The length is given
    // because a plain C string would end at the zero byte, the 28th of the 29.
    const std::string awkward("'); DROP TABLE preferences;\0\xff", 29);
    // In a file name given to SQLite as a URI, `?` and `#` would cut the path short.
    options.dataFolder += "/with ? and #";
    Game();
    Preferences::SetInt("int", INT_MIN);
    Preferences::SetReal("real", 0.1f);
    Preferences::SetReal("whole real", 3);
    Preferences::SetText("digits", "007");
    Preferences::SetText(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    // Puts "deleted" on the disk first, so that the deletion has a stored row to remove and is not
    // just a change taken back before it was written.
    Frames(1);
    Preferences::Delete("deleted");

    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), INT_MIN);
    EXPECT_EQ(Preferences::GetReal("real"), 0.1f);
    EXPECT_EQ(Preferences::GetReal("whole real"), 3);
    EXPECT_EQ(Preferences::GetText("digits"), "007");
    // Digits stored as text stay text: asked for as an integer, "007" gives the fallback and not
    // 7.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetText(awkward), awkward);
    EXPECT_FALSE(Preferences::Has("deleted"));
}

TEST_F(StorageTest, AFolderDeeperThanSQLiteCanNameHoldsTheSave) {
    // Each name has 120 letters, well under what a folder's name may have, but the eight with
    // their slashes add 968 characters, more than the 512 that SQLite's own Unix file layer takes
    // for a path.
    for (int level = 0; level < 8; ++level) options.dataFolder += "/" + std::string(120, 'a' + level);
    Game();
    Preferences::SetInt("volume", 777);
    Frames(1);
    // The log lies at the long path itself while the game runs, so the save was not quietly opened
    // elsewhere.
    EXPECT_TRUE(fs::exists(SavePath() + "-wal"));

    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 777);
    Quit();
    EXPECT_EQ(OnDisk(), (SavedValues{{"volume", 777}}));
}

TEST_F(StorageTest, AShortNameForALongFolderHoldsTheSave) {
    const std::string home = options.dataFolder,
                      deep = home + "/" + std::string(250, 'a') + "/" + std::string(250, 'b');
    fs::create_directories(deep);
    fs::create_directory_symlink(deep, home + "/link");
    const fs::path workingFolder = fs::current_path();
    // Two short names that resolve to a path of more than 500 characters: a symbolic link, and a
    // relative folder seen from a deep working folder. The first save lands in `deep` and the
    // second in its subfolder "save", so neither round can read the other's value.
    for (const auto& [folder, from] :
         {std::pair{home + "/link", workingFolder.string()}, std::pair{std::string("save"), deep}}) {
        SCOPED_TRACE(folder);
        fs::current_path(from);
        options.dataFolder = folder;
        Game();
        Preferences::SetInt("volume", 777);
        Restart();
        EXPECT_EQ(Preferences::GetInt("volume"), 777);
        Quit();
        // The working folder belongs to the whole process, so it is put back for the tests that
        // follow. That comes after `Quit`, which still writes under the relative name.
        fs::current_path(workingFolder);
    }
    EXPECT_EQ(Logged("Cannot"), 0);
}

TEST_F(StorageTest, ASaveWhoseFolderIsRemovedOrWhoseFileIsReplacedDuringPlayIsWrittenAnew) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "another save in its place" : "the folder removed");
        fs::remove_all(options.dataFolder);
        Game();
        Preferences::SetInt("cubes", 201);
        Preferences::SetInt("level", 102);
        Frames(1);
        if (replaced) {
            // The rename takes the path away from the file that the game has open. What goes on
            // being written to the old file would vanish with its last descriptor, so the game has
            // to notice and write to the new one.
            SaveFile::Replace(PathOf("other.db"), {{"other", 1}});
            fs::rename(PathOf("other.db"), SavePath());
        } else {
            fs::remove_all(options.dataFolder);
        }
        Preferences::SetInt("cubes", 204);
        Frames(1);
        Quit();
        // "level" did not change after the disturbance, yet it has to be there: the game writes
        // all that it holds and not just the latest change. In the other save it adds to what it
        // finds, so "other" stays.
        SavedValues expected{{"cubes", 204}, {"level", 102}};
        if (replaced) expected.emplace("other", 1);
        EXPECT_EQ(OnDisk(), expected);
    }
    EXPECT_EQ(Logged("Cannot"), 0);
}

TEST_F(StorageTest, ChangesReachTheDiskAtTheEndOfTheirFrameAndOnlyChangesDo) {
    Game();
    Preferences::SetInt("cubes", 1);
    Frames(1);
    Preferences::SetInt("cubes", 2);
    // The second value is set but its frame has not ended, so the disk still shows the first.
    EXPECT_EQ(OnDisk().at("cubes"), SavedValue(1));
    Frames(1);
    EXPECT_EQ(OnDisk().at("cubes"), SavedValue(2));

    // A commit adds frames to the log, so an unchanged size shows that setting an equal value and
    // deleting a missing key wrote nothing in five frames.
    const auto logSize = fs::file_size(SavePath() + "-wal");
    Preferences::SetInt("cubes", 2);
    Preferences::Delete("never stored");
    Frames(5);
    EXPECT_EQ(fs::file_size(SavePath() + "-wal"), logSize);
}

TEST_F(StorageTest, AKilledGameNeverLeavesHalfAFrame) {
    // The fixed seed gives the same series of waits on each run, though where in a frame a kill
    // lands still depends on the machine.
    RandomStream moments(7);
    int lastSeen = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Game();
            // Closing the last write end is the signal that the child's game has started. The
            // parent closes its own copy first, and its read then returns 0 without a byte having
            // been sent.
            close(ready[1]);
            SpendAndEarnForEver();
        }
        char nothing;
        close(ready[1]);
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Up to 12 milliseconds, so that over 200 rounds the kills fall at many points of a frame
        // and its commit.
        usleep(moments.Int(0, 12'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Game();
        ASSERT_EQ(Preferences::GetInt("bought"), Preferences::GetInt("paid")) << "round " << round;
        // `std::exchange` stores the new count and returns the old one, so this asks that no round
        // falls behind the one before. The save is kept between rounds, and each child counts on
        // from it.
        ASSERT_GE(Preferences::GetInt("bought"), std::exchange(lastSeen, Preferences::GetInt("bought")));
        Quit();
    }
    // Had no child ever committed, the checks above would have compared 0 with 0 in each round.
    EXPECT_GT(lastSeen, 0);
    EXPECT_EQ(Logged("Cannot"), 0);
}

TEST_F(StorageTest, AWholeNumberBeyondTheIntegersReadsAsTheNearestOneAndASalvageReadsNumbersAlike) {
    Game();
    Preferences::SetInt("plain", 7);
    // 0.75 is exact both as a float and as a double, so its eight stored bytes are known and can
    // be found in the file below.
    Preferences::SetReal("nan", 0.75f);
    Quit();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(SavePath().c_str(), &database), SQLITE_OK);
    // 1.5 times 2 to the 32nd, whose lower half alone would read as the smallest integer.
    EXPECT_EQ(sqlite3_exec(database,
                           "INSERT INTO preferences VALUES ('high', 6442450944), ('low', -6442450944), "
                           "('huge', 1e300), ('none', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    // SQLite stores no NaN of its own, but a file may hold one.
    std::string bytes = *ReadWholeFile(SavePath());
    const std::size_t real = bytes.find(std::string("\x3f\xe8\0\0\0\0\0\0", 8));
    ASSERT_NE(real, std::string::npos);
    // Changing the first two bytes from 3f e8 to 7f f8 turns the 0.75 into a NaN. The length stays
    // the same, so the row around it stays sound.
    ASSERT_TRUE(ReplaceFile(SavePath(), bytes.replace(real, 2, "\x7f\xf8")));

    // The salvage reads the bytes by itself and `OnDisk` goes through SQLite. Equal maps mean that
    // both clamp, round and treat NULL and NaN alike.
    EXPECT_EQ(SaveFile::Salvage(SavePath()).values, OnDisk());
    Game();
    EXPECT_EQ(Preferences::GetInt("high"), INT_MAX);
    EXPECT_EQ(Preferences::GetInt("low"), INT_MIN);
    EXPECT_EQ(Preferences::GetInt("plain"), 7);
    // The key is present, so the fallback is not used; its value reads as an empty text.
    EXPECT_EQ(Preferences::GetText("nan", "missing"), "");
}

TEST_F(StorageTest, GarbageIsSetAsideAndNeverOverwritten) {
    Game();
    for (int i = 0; i < 2000; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Quit();
    const std::string whole = *ReadWholeFile(SavePath());
    // One file that is no database at all, and one cut in half, whose header and first rows are
    // still good.
    const std::string garbage[] = {std::string(5000, 'x'), whole.substr(0, whole.size() / 2)};

    for (const std::string& bytes : garbage) {
        ASSERT_TRUE(ReplaceFile(SavePath(), bytes));
        Game();
        EXPECT_EQ(Preferences::Has("key 1"), bytes == garbage[1]) << "the half that is there still reads";
        Preferences::SetInt("cubes", 5);
        Restart();
        EXPECT_EQ(Preferences::GetInt("cubes"), 5);
        Quit();
    }
    // The second file finds the first name taken and gets a number, so an earlier file set aside
    // is not overwritten.
    EXPECT_EQ(ReadWholeFile(SavePath() + ".unreadable"), garbage[0]);
    EXPECT_EQ(ReadWholeFile(SavePath() + ".unreadable-2"), garbage[1]);
}

TEST_F(StorageTest, ASaveThatReadsButTakesNoChangeIsReplacedWithWhatItHeld) {
    Game();
    Preferences::SetInt("cubes", 44);
    Quit();
    std::string bytes = *ReadWholeFile(SavePath());
    // Byte 18 is the version needed for writing. The version needed for reading, in byte 19, is
    // left alone, so the values load and only the first change fails.
    bytes[18] = 3;  // a file format that this library may read but not write
    ASSERT_TRUE(ReplaceFile(SavePath(), bytes));

    Game();
    EXPECT_EQ(Preferences::GetInt("cubes"), 44);
    Preferences::SetInt("cubes", 77);
    Restart();
    EXPECT_EQ(Preferences::GetInt("cubes"), 77);
    Quit();
    EXPECT_TRUE(ReadWholeFile(SavePath() + ".unreadable") == bytes) << "the old save is kept as it was";
}

TEST_F(StorageTest, ADamagedSaveKeepsTheValuesThatStillReadAndSaysWhichAreLost) {
    constexpr int kKeys = 300;
    constexpr char kSixteenNines[] = "\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99\x99";
    const std::string longText(6000, 'w');  // more than a page holds
    Game();
    for (int i = 0; i < kKeys; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Preferences::SetText("long", longText);
    Quit();
    const std::string whole = *ReadWholeFile(SavePath());
    // Gives the offset of the first page after page 1 that starts with this byte: 0x0a marks a
    // leaf of rows and 0x02 a page above the leaves. When none does, the offset is at or past the
    // end of the file, which the assertion below catches for the leaf.
    const auto pageOfType = [&](char type) {
        std::size_t page = 1;
        while (page * 4096 < whole.size() && whole[page * 4096] != type) ++page;
        return page * 4096;
    };
    const std::size_t key150 = whole.find("key 150"), root = pageOfType('\x02'), leaf = pageOfType('\x0a');
    ASSERT_LT(leaf, whole.size());
    const auto keysKept = [] {
        int kept = 0;
        // The fallback of -1 equals no index, so a lost key adds nothing and a key with a wrong
        // value is not counted either.
        for (int i = 0; i < kKeys; ++i) kept += Preferences::GetInt(fmt::format("key {}", i), -1) == i;
        return kept;
    };

    // Renaming "key 150" to "XYZ 150" leaves a record that still parses but stands out of order,
    // so it counts as lost and is not kept under a false name. The byte before a key's letters is
    // the type of its value; spoiling that leaves the key readable, so the report can name it. A
    // `lostKeys` of 0 leaves the exact number open, and the bound of nine tenths applies.
    const struct {
        const char* what;
        std::size_t at;
        std::string_view bytes;
        int lostKeys;
        const char* lost;
    } damages[] = {
        {"a key's letters", key150, "XYZ", 1, "lost 1 value whose key is lost too"},
        {"a value's type", key150 - 1, "\x0a", 1, "lost \"key 150\""},
        {"the places of two rows", leaf + 8 + 10, "\xff\xff\xff", 2, "lost 2 values whose keys are lost too"},
        {"the kind of the page above the others", root, "\x99", 0, "nothing that can be told is lost"},
        {"the head of the page above the others", root, std::string_view("\x99\x99\x99\x99\x99\x99\x99\x99", 8), 0,
         "nothing that can be told is lost"},
        {"the head and the first places of that page", root, std::string_view(kSixteenNines, 16), 0,
         "lost 1 page of values"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        const std::string damaged = std::string(whole).replace(damage.at, damage.bytes.size(), damage.bytes);
        ASSERT_TRUE(ReplaceFile(SavePath(), damaged));
        fs::remove(SavePath() + ".unreadable");

        // The counts run on over the whole test, so each round compares with where it began.
        const int reports = Logged("is damaged"), losses = Logged(damage.lost);
        Game();
        const int kept = keysKept();
        if (damage.lostKeys > 0) {
            EXPECT_EQ(kept, kKeys - damage.lostKeys);
        }
        EXPECT_GT(kept, kKeys * 9 / 10);
        EXPECT_EQ(Preferences::GetText("long"), longText);
        EXPECT_EQ(Logged("is damaged"), reports + 1);
        EXPECT_EQ(Logged(damage.lost), losses + 1);
        Preferences::SetInt("cubes", 5);
        Restart();
        // The second start reads the new save and has to find the same keys, with no further loss.
        EXPECT_EQ(keysKept(), kept);
        EXPECT_EQ(Preferences::GetInt("cubes"), 5);
        Quit();
        EXPECT_TRUE(ReadWholeFile(SavePath() + ".unreadable") == damaged) << "the damaged save is kept as it was";
    }
}

TEST_F(StorageTest, ADamagedSaveKeepsWhatItsLogHeld) {
    ASSERT_NO_FATAL_FAILURE(LayDownADamagedSaveAndItsLog());
    // The salvage reads the copy's log itself: "cubes" is nowhere but there. The two lost rows are
    // the ones whose pointers were overwritten.
    const SalvagedSave salvaged = SaveFile::Salvage(PathOf("copy.db"));  // as it is, before SQLite opens it
    EXPECT_EQ(salvaged.values.at("cubes"), SavedValue(9));
    EXPECT_EQ(salvaged.lostRows, 2);

    Game();
    EXPECT_EQ(Preferences::GetInt("cubes"), 9);
    EXPECT_EQ(Preferences::GetInt("key 0"), 100);
    EXPECT_EQ(Preferences::GetInt("key 299"), 299);
    EXPECT_EQ(Logged("lost 2 values whose keys are lost too"), 1);
}

TEST_F(StorageTest, AKillOrAFailureAtAnyStepOfASalvageLosesNothingThatWasSaved) {
    using NameFaults::Fault;
    // The damaged save keeps 299 values, its 300 keys and "cubes" less two rows. The refused log
    // costs none, which leaves 301.
    const struct {
        const char* what;
        std::function<void()> layDown;
        std::size_t valuesKept;
    } saves[] = {{"a damaged save", [this] { LayDownADamagedSaveAndItsLog(); }, 299},
                 {"a log that SQLite refuses", [this] { LayDownASaveWithARefusedLog(); }, 301}};
    for (const auto& save : saves) {
        fs::remove_all(options.dataFolder);
        ASSERT_NO_FATAL_FAILURE(save.layDown());
        std::map<fs::path, std::string> laidDown;
        for (const auto& entry : fs::directory_iterator(options.dataFolder))
            laidDown[entry.path()] = *ReadWholeFile(entry.path());
        for (const Fault fault : {Fault::Kill, Fault::FailOnce, Fault::FailFromThen}) {
            int rounds = 0;
            // Moves the fault on by one call per round until a run finishes without reaching it,
            // so each call that changes a name gets its turn. Every round starts from the same
            // bytes, which were read into memory once.
            for (int at = 1;; ++at, ++rounds) {
                SCOPED_TRACE(fmt::format("{}, fault {} at call {}", save.what, static_cast<int>(fault), at));
                fs::remove_all(options.dataFolder);
                fs::create_directories(options.dataFolder);
                for (const auto& [path, bytes] : laidDown) std::ofstream(path, std::ios::binary) << bytes;
                const std::string said = InAChild([&] {
                    NameFaults::Arm(at, fault);
                    Game();
                    Preferences::SetInt("cubes", 778);
                    Frames(1);  // the salvaged values and this change go into a new save
                    // From here the disk works again. Disarming keeps the count, so the comparison
                    // below can tell whether the chosen call was reached.
                    NameFaults::Disarm();
                    Seconds(6);  // the next try, after a failure
                    Quit();
                    // "Success" is the text for an `errno` of 0, so its presence in the log would
                    // mean that a failure was reported without its cause.
                    return fmt::format("{}, {} said Success", NameFaults::Calls() < at ? "unharmed" : "faulty",
                                       Logged("Success"));
                });
                if (said == "unharmed, 0 said Success") break;
                ASSERT_THAT(said, testing::AnyOf("killed", "faulty, 0 said Success"));

                // A draft is whole once its journal has gone; the next start must take it up, even when it cannot
                // yet put it in place.
                const bool wholeDraft = fs::exists(SavePath() + ".new") && !fs::exists(SavePath() + ".new-journal");
                // With every rename and unlink failing, the draft cannot be moved into place, and
                // the value has to be read from the draft where it lies.
                if (wholeDraft) NameFaults::Arm(1, Fault::FailFromThen);
                Game();
                const int cubes = Preferences::GetInt("cubes");
                NameFaults::Disarm();
                ASSERT_EQ(Preferences::GetInt("key 0"), 100);
                ASSERT_EQ(Preferences::GetInt("key 299"), 299);
                Quit();
                // After a plain failure, or once a whole draft exists, the new value 778 is owed.
                // Killed earlier, the child may leave either value, so `cubes` is compared with
                // itself and the next line limits it to 9 or 778.
                ASSERT_EQ(cubes, said == "killed" && !wholeDraft ? cubes : 778);
                ASSERT_THAT(cubes, testing::AnyOf(9, 778));
                const SavedValues kept = OnDisk();
                ASSERT_EQ(kept.at("cubes"), SavedValue(cubes));
                ASSERT_EQ(kept.at("key 0"), SavedValue(100));
                ASSERT_EQ(kept.size(), save.valuesKept);
                // Whatever the fault, the old save has been set aside by the end, and no start
                // took the folder as empty of values.
                ASSERT_TRUE(fs::exists(SavePath() + ".unreadable"));
                EXPECT_EQ(Logged("Starting afresh"), 0);
            }
            // At least four calls were hit, which shows that the faults do reach the code under
            // test.
            EXPECT_GT(rounds, 3);
        }
    }
}

/// SQLite's calls to `open` and `ftruncate` on the log's index, of which the next `shmFaults` fail.
int shmFaults = 0;
// What SQLite used before the two functions below took its place; they pass on each call that is
// not to fail.
sqlite3_syscall_ptr realOpen, realTruncate;

bool IsIndex(const char* path) {
    return std::string_view(path).ends_with("-shm");
}

int OpenOrFail(const char* path, int flags, int mode) {
    // Only openings of the index use up a fault. The database and its log open as usual.
    if (IsIndex(path) && shmFaults > 0 && shmFaults-- > 0) return errno = EIO, -1;
    return reinterpret_cast<int (*)(const char*, int, int)>(realOpen)(path, flags, mode);
}

int TruncateOrFail(int file, off_t size) {
    // `ftruncate` gets a descriptor and no name, so the name comes from the link under /proc.
    // `readlink` adds no ending zero; the cleared buffer and the byte held back provide it.
    char path[64], name[4096] = {};
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", file);
    if (readlink(path, name, sizeof name - 1) > 0 && IsIndex(name) && shmFaults > 0 && shmFaults-- > 0)
        return errno = EIO, -1;
    return reinterpret_cast<int (*)(int, off_t)>(realTruncate)(file, size);
}

TEST_F(StorageTest, AFailedOpeningNeverCostsTheLogOfTheLastSession) {
    for (int faults = 1; faults <= 4; ++faults) {
        SCOPED_TRACE(fmt::format("{} faults at the log's index", faults));
        fs::remove_all(options.dataFolder);
        ASSERT_NO_FATAL_FAILURE(LayDownACrashLeftSave());
        // The replaced system calls hold for a whole process, so they are set in a child, and the
        // parent's own game below runs on the real ones.
        const std::string said = InAChild([&] {
            sqlite3_vfs* files = sqlite3_vfs_find("unix");
            realOpen = files->xGetSystemCall(files, "open");
            realTruncate = files->xGetSystemCall(files, "ftruncate");
            files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenOrFail));
            files->xSetSystemCall(files, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(TruncateOrFail));
            // Set just before the start, so that the faults fall on the first opening of the log
            // and on the retries after it, up to four in a row.
            shmFaults = faults;
            Game();
            const int cubes = Preferences::GetInt("cubes");
            Quit();
            return fmt::format("read {}", cubes);
        });
        EXPECT_EQ(said, "read 9");
        // Even when the child read the value, a mishandled opening could have thrown the log away.
        // Both of these values were only in the log, so a fresh start proves that it was kept.
        Game();
        EXPECT_EQ(Preferences::GetInt("cubes"), 9);
        EXPECT_EQ(Preferences::GetInt("key 0"), 100);
        Quit();
    }
}

TEST_F(StorageTest, ALogThatSQLiteRefusesWhileTheFolderTakesFilesIsDamageThatStopsNoSave) {
    ASSERT_NO_FATAL_FAILURE(LayDownASaveWithARefusedLog());
    const std::string refused = *ReadWholeFile(SavePath() + "-wal");
    Game();
    // SQLite will not read this log, so 9 and 100 can come only from the salvage's own reading of
    // it.
    EXPECT_EQ(Preferences::GetInt("cubes"), 9);
    EXPECT_EQ(Preferences::GetInt("key 0"), 100);
    Preferences::SetInt("cubes", 10);
    Restart();
    EXPECT_EQ(Preferences::GetInt("cubes"), 10);
    EXPECT_EQ(Preferences::GetInt("key 299"), 299);
    Quit();
    EXPECT_EQ(Logged("is damaged"), 1);
    EXPECT_EQ(Logged("Cannot"), 0);
    // The log is set aside beside the file, under the matching name, so the two still belong
    // together.
    EXPECT_TRUE(ReadWholeFile(SavePath() + ".unreadable-wal") == refused) << "the log is kept as it was";
}

TEST_F(StorageTest, AWrongPageSizeOrReservedCountInTheHeaderLosesNothing) {
    Game();
    for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    // How much of a long value stays on its page, and where the rest goes on, depends on the page
    // size and the reserved count, so a wrong header would spoil this value first.
    Preferences::SetText("long", std::string(6000, 'w'));  // more than a page holds
    Quit();
    const SavedValues sound = OnDisk();
    const std::string whole = *ReadWholeFile(SavePath());
    // Bytes 16 and 17 give the page size: here 512, 8192, 65536, which is written as 1, and an
    // impossible 0, in place of 4096. Byte 20 is the count of bytes reserved at each page's end,
    // here 255 and 64. The lengths are given because some of the bytes are zero.
    const std::pair<std::size_t, std::string_view> damages[] = {
        {16, std::string_view("\x02\x00", 2)}, {16, std::string_view("\x20\x00", 2)},
        {16, std::string_view("\x00\x01", 2)}, {16, std::string_view("\x00\x00", 2)},
        {20, std::string_view("\xff", 1)},     {20, std::string_view("\x40", 1)},
    };
    for (const auto& [at, bytes] : damages) {
        SCOPED_TRACE(::testing::PrintToString(std::string(bytes)) + " at " + std::to_string(at));
        ASSERT_TRUE(ReplaceFile(SavePath(), std::string(whole).replace(at, bytes.size(), bytes)));
        EXPECT_EQ(SaveFile::Salvage(SavePath()).values, sound);
    }
}

/// Pages of 64 KiB, the largest there are, after a first page that holds only the file's header.
std::string SaveOfPages(const std::vector<std::string>& cellsAndPointers) {
    constexpr std::size_t kPage = 65536;
    std::string file((cellsAndPointers.size() + 1) * kPage, '\0');
    file.replace(0, 24, std::string_view("SQLite format 3\0\x00\x01\x01\x01\x00\x40\x20\x20", 24));
    for (std::size_t page = 0; page < cellsAndPointers.size(); ++page) {
        file.replace((page + 1) * kPage, cellsAndPointers[page].size(), cellsAndPointers[page]);
    }
    return file;
}

std::string SaveOfOnePage(std::string cellsAndPointers) {
    return SaveOfPages({std::move(cellsAndPointers)});
}

TEST_F(StorageTest, EachByteOfADamagedSaveGoesIntoOneRowAtMost) {
    constexpr std::size_t kCells = 200, kPointers = 8, kCellsStart = 1024;
    // Cells five bytes apart, each of a 50-byte key that holds the next ten, and a one-byte value past them.
    std::string nested(kCellsStart + 5 * kCells + 64, '\0');
    // The head of a page of rows: the kind in byte 0 and the number of cells in bytes 3 and 4, 200
    // being 00 c8.
    nested.replace(0, 8, std::string_view("\x0a\0\0\0\0\0\0\0", 8));
    nested[3] = kCells >> 8, nested[4] = kCells & 0xff;
    for (std::size_t k = 0; k < kCells; ++k) {
        const std::size_t at = kCellsStart + 5 * k;
        nested[kPointers + 2 * k] = static_cast<char>(at >> 8), nested[kPointers + 2 * k + 1] = at & 0xff;
        // 0x36 is a record of 54 bytes: 3 of header, 50 of key and 1 of value. The type 0x71 is
        // 113, a text of (113 - 13) / 2 = 50 bytes. Only five bytes are written per cell, so each
        // key reaches over the cells after it.
        nested.replace(at, 5, std::string{'\x36', '\x03', '\x71', '\x01', static_cast<char>(k)});
    }
    // One cell that every pointer of the page points to.
    constexpr std::size_t kCopies = 10000, kCopiedCell = kPointers + 2 * kCopies;
    std::string copies(kCopiedCell + 8, '\0');
    copies.replace(0, 8, std::string_view("\x0a\0\0\x27\x10\0\0\0", 8));
    for (std::size_t k = 0; k < kCopies; ++k) {
        copies[kPointers + 2 * k] = kCopiedCell >> 8, copies[kPointers + 2 * k + 1] = kCopiedCell & 0xff;
    }
    copies.replace(kCopiedCell, 6, std::string_view("\x05\x03\x0f\x01\x61\x07", 6));  // "a" = 7

    ASSERT_TRUE(ReplaceFile(SavePath(), SaveOfOnePage(nested)));
    SalvagedSave salvaged = SaveFile::Salvage(SavePath());
    std::size_t bytesKept = 0;
    for (const auto& [key, value] : salvaged.values) bytesKept += key.size() + 1;
    EXPECT_GT(salvaged.values.size(), 0u);
    // Kept in full, 200 rows of 51 bytes would come to 10,200 out of a stretch of 1,064. Without
    // such a bound a small file could swell into a very large set of values.
    EXPECT_LE(bytesKept, 5 * kCells + 64) << "no more than the cells took";

    ASSERT_TRUE(ReplaceFile(SavePath(), SaveOfOnePage(copies)));
    salvaged = SaveFile::Salvage(SavePath());
    EXPECT_EQ(salvaged.values, (SavedValues{{"a", 7}}));
    // The first pointer yields the row, and each of the other 9,999 counts as a lost one.
    EXPECT_EQ(salvaged.lostRows, static_cast<int>(kCopies) - 1);
}

/// Seven pages of rows of `rows` cells each, packed edge to edge, made by `cell` from the page's number and the row's.
std::string SaveOfRows(std::size_t rows, const std::function<std::string(std::size_t, std::size_t)>& cell) {
    std::vector<std::string> pages;
    for (std::size_t number = 0; number < 7; ++number) {
        constexpr std::size_t kPointers = 8;
        std::string page(65536, '\0');
        page[0] = '\x0a', page[3] = static_cast<char>(rows >> 8), page[4] = rows & 0xff;
        for (std::size_t k = 0, at = kPointers + 2 * rows; k < rows; ++k) {
            const std::string bytes = cell(number, k);
            page[kPointers + 2 * k] = static_cast<char>(at >> 8), page[kPointers + 2 * k + 1] = at & 0xff;
            page.replace(at, bytes.size(), bytes);
            at += bytes.size();
        }
        pages.push_back(std::move(page));
    }
    return SaveOfPages(pages);
}

TEST_F(StorageTest, ASalvageMakesNoLargerASaveThanItsFile) {
    constexpr std::size_t kKey = 1003, kMixedKey = 993;
    // `leastRows` guards against a salvage that stays small by keeping hardly anything.
    const struct {
        const char* what;
        std::string file;
        std::size_t leastRows;
    } saves[] = {
        // Four-byte keys and no value beyond their type: tighter than SQLite packs them.
        {"the tightest rows",
         SaveOfRows((65536 - 8) / 10,
                    [](std::size_t number, std::size_t k) {
                        // Seven bytes of record: 3 of header and a key of 4, since (0x15 - 13) / 2
                        // = 4. Type 9 stands for the integer 1 and takes no bytes. With its size
                        // byte and pointer a row takes 10 bytes, so 6,552 fit on a page. The row
                        // number goes in high byte first, which keeps the keys in order.
                        return std::string{'\x07',
                                           '\x03',
                                           '\x15',
                                           '\x09',
                                           static_cast<char>(number),
                                           '-',
                                           static_cast<char>(k >> 8),
                                           static_cast<char>(k)};
                    }),
         10'000},
        // Each whole on a page of the file, and running on to a page of its own in the new save.
        {"keys longer than a page of the new save keeps",
         SaveOfRows(64,
                    [](std::size_t number, std::size_t k) {
                        // The record has 4 + 1003 = 1007 bytes, just over the 1002 that a page of
                        // 4096 keeps of one, so each spills over. The padded digits come first and
                        // keep the keys in order.
                        std::string key = fmt::format("{:02}{:04}", number, k);
                        key.resize(kKey, 'k');
                        return "\x87\x6f\x04\x8f\x63\x08" + key;
                    }),
         50},
        // One such key to three short ones, which SQLite packs the loosest of the mixes tried, and looser still once
        // every row is written again.
        {"long and short keys",
         SaveOfRows(248,
                    [](std::size_t number, std::size_t k) {
                        // Of the 248 rows of a page, 62 are long with a record of 997 bytes and
                        // 186 are short with one of 12. Together with pointers and head they take
                        // 64,860 of the 65,536 bytes.
                        std::string key = fmt::format("{:02}{:07}", number, k);
                        if (k % 4 != 0) return std::string("\x0c\x03\x1f\x08", 4) + key;
                        key.resize(kMixedKey, 'k');
                        return std::string("\x87\x65\x04\x8f\x4f\x08", 6) + key;
                    }),
         1'000},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        ASSERT_TRUE(ReplaceFile(SavePath(), save.file));
        EXPECT_GE(SaveFile::Salvage(SavePath()).values.size(), save.leastRows);
        Game();
        Preferences::SetInt("cubes", 5);  // a start puts a new save in place and commits a change to it
        Quit();
        // Measured after a further change, because a commit to a tightly packed table can split
        // pages and make the file grow.
        EXPECT_LE(fs::file_size(SavePath()), save.file.size());
        fs::remove(SavePath() + ".unreadable");
    }
}

TEST_F(StorageTest, ADamagedSaveOfOneFullPageKeepsAllThatReads) {
    constexpr int kKeys = 250;  // a page holds 272 such rows
    Game();
    for (int i = 0; i < kKeys; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Quit();
    std::string damaged = *ReadWholeFile(SavePath());
    ASSERT_EQ(damaged.size(), 8192u) << "the schema's page and one of rows";
    // One row is spoiled among 250 on a single page. The other 249 have to be kept, though no
    // second page bears out what kind of page this is.
    damaged.replace(damaged.find("key 150"), 3, "XYZ");
    ASSERT_TRUE(ReplaceFile(SavePath(), damaged));
    EXPECT_EQ(SaveFile::Salvage(SavePath()).values.size(), kKeys - 1u);
}

TEST_F(StorageTest, ADamagedSaveOfAFullyPlayedGameKeepsAllButTheRowsOfItsDamagedPage) {
    // Makes 1,164 keys: 57 weapons of 19 each, two for each of 40 levels, and one more.
    constexpr int kWeapons = 57, kLevels = 40, kKeysAtOnce = 25;
    std::vector<std::string> keys = {"CubesPickup"};
    for (int weapon = 0; weapon < kWeapons; ++weapon) {
        keys.push_back(fmt::format("Weapon{}", weapon));
        for (const char* slot : {"Clip", "Muzzle", "Scope"}) {
            for (int upgrade = 1; upgrade <= 3; ++upgrade) {
                for (const char* state : {"unlocked", "on"})
                    keys.push_back(fmt::format("Weapon{}_{}_Upgrade{}_{}", weapon, slot, upgrade, state));
            }
        }
    }
    for (int level = 0; level < kLevels; ++level) {
        keys.push_back(fmt::format("levelStars{}", level));
        keys.push_back(fmt::format("levelUnlocked{}", level));
    }
    // Shuffled, the rows go in all over the table and split its pages, which leaves them partly
    // filled, unlike rows added in order. The seed fixes the order.
    std::ranges::shuffle(keys, std::mt19937(27));  // in the order of play, a few at each commit
    Game();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Values run from 1 to 30, so the fallback of -1 used below cannot be taken for one that
        // was kept.
        Preferences::SetInt(keys[i], 1 + static_cast<int>(i % 30));
        if (i % kKeysAtOnce == 0) Frames(1);
    }
    Quit();
    const SavedValues sound = OnDisk();
    std::string damaged = *ReadWholeFile(SavePath());
    constexpr std::size_t kPage = 4096;
    std::vector<std::size_t> leaves;
    for (std::size_t at = kPage; at < damaged.size(); at += kPage) {
        if (damaged[at] == '\x0a') leaves.push_back(at);
    }
    ASSERT_GT(leaves.size(), 4u);
    // The first cell of a page lies at its end: its size now claims a record longer than the file.
    const std::size_t page = leaves[leaves.size() / 2];
    damaged.replace(page + kPage - 22, 3, "\x81\xff\xff");
    // Read from the page's own head, which the damage did not touch. It is the most that may be
    // lost: the rest of that page may go, but no row of another page.
    const std::size_t rowsOfPage =
        static_cast<unsigned char>(damaged[page + 3]) << 8 | static_cast<unsigned char>(damaged[page + 4]);
    ASSERT_TRUE(ReplaceFile(SavePath(), damaged));

    Game();
    std::size_t kept = 0;
    for (const std::string& key : keys) kept += SavedValue(Preferences::GetInt(key, -1)) == sound.at(key);
    Quit();
    EXPECT_GE(kept, keys.size() - rowsOfPage)
        << "of " << keys.size() << " rows, " << rowsOfPage << " on the damaged page";
    // Rewriting the rows must not make the save larger than the damaged one was.
    EXPECT_LE(fs::file_size(SavePath()), damaged.size());
}

TEST_F(StorageTest, ARecordThatRunsOnWrongTakesItsCellAndNoPageOfRows) {
    // 81,953 bytes, of which 16,421 lie on the page, and a page number past them.
    const std::string_view longRecord = "\x85\x80\x21";
    // 16,522 bytes, of which 8,199 lie on the page: a key of all but its head.
    const std::string_view runsOn = "\x81\x81\x0a\x05\x82\x82\x17\x08";
    // Lays each cell at a given offset and points to them in the order listed. The count goes into
    // one byte, which is ample for these few.
    const auto page = [](std::initializer_list<std::pair<std::size_t, std::string_view>> cells) {
        std::string bytes(65536, '\0');
        bytes[0] = '\x0a', bytes[4] = static_cast<char>(cells.size());
        std::size_t pointer = 8;
        for (const auto& [at, cell] : cells) {
            bytes[pointer++] = static_cast<char>(at >> 8), bytes[pointer++] = at & 0xff;
            bytes.replace(at, cell.size(), cell);
        }
        return bytes;
    };
    const std::string_view b7 = "\x05\x03\x0f\x01\x62\x07", r9 = "\x05\x03\x0f\x01\x72\x09";
    std::string toPage3 = page({{1000, runsOn}});
    // The page number follows the 3 bytes of size and the 8,199 bytes kept on the page. Page 1 is
    // the header's, so the strings become pages 2 and 3, and this chain leads to the second one,
    // which is a page of rows itself.
    toPage3.replace(1000 + 3 + 8199, 4, std::string_view("\0\0\0\x03", 4));
    const struct {
        const char* what;
        std::vector<std::string> pages;
        SavedValues values;
    } saves[] = {
        {"a row inside a record whose chain is broken", {page({{1000, longRecord}, {1100, b7}})}, {}},
        {"a chain that runs on to a page of rows", {toPage3, page({{1000, r9}})}, {{"r", 9}}},
    };
    // In the first save "b" lies inside the bytes that the long record claims, so both are lost.
    // In the second the record is dropped, but the page that it ran on to still gives up its row
    // "r".
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        ASSERT_TRUE(ReplaceFile(SavePath(), SaveOfPages(save.pages)));
        const SalvagedSave salvaged = SaveFile::Salvage(SavePath());
        EXPECT_EQ(salvaged.values, save.values);
        // Each row is either kept or counted as lost: 0 kept and 2 lost, then 1 and 1.
        EXPECT_EQ(salvaged.lostRows + salvaged.values.size(), 2u);
    }
}

TEST_F(StorageTest, AnotherIndexOfTheTableGivesNoRows) {
    Game();
    for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    // An entry of the index below holds the value first and then the key. This pair is text on
    // both sides, so read as a row it would pass for a key "ZZ" with the value "CountryCode".
    Preferences::SetText("CountryCode", "ZZ");
    Quit();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(SavePath().c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "CREATE INDEX byValue ON preferences (value)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    SavedValues sound = OnDisk();
    std::string damaged = *ReadWholeFile(SavePath());
    damaged.replace(damaged.find("key 150"), 3, "XYZ");
    // The spoiled row is the only one that may be missing, and nothing from the index may have
    // been added.
    sound.erase("key 150");
    ASSERT_TRUE(ReplaceFile(SavePath(), damaged));
    EXPECT_EQ(SaveFile::Salvage(SavePath()).values, sound);
}

TEST_F(StorageTest, ASalvageKeepsNoMoreRowsThanASaveOfOursCouldHold) {
    constexpr int kKeys = 70'000, kMostRows = 65'536;  // a save of the game holds some hundreds
    Game();
    for (int i = 0; i < kKeys; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Quit();
    std::string damaged = *ReadWholeFile(SavePath());
    damaged.replace(damaged.find("key 150"), 3, "XYZ");
    // Zeros past the rows leave room enough that the count of rows, not what they take, is what holds them back.
    damaged.resize(2 * damaged.size(), '\0');
    ASSERT_TRUE(ReplaceFile(SavePath(), damaged));
    const SalvagedSave salvaged = SaveFile::Salvage(SavePath());
    // Rows whose value was unreadable but whose key is known count towards the limit too. The
    // 4,464 rows beyond it are reported as lost.
    EXPECT_EQ(salvaged.values.size() + salvaged.lostKeys.size(), kMostRows);
    EXPECT_GE(salvaged.lostRows, kKeys - kMostRows);
}

TEST_F(StorageTest, ASaveTooLargeToBeOneOfOursIsNotReadButSetAside) {
    Game();
    for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Quit();
    std::string damaged = *ReadWholeFile(SavePath());
    // The file has to be damaged, since a sound one would not need the salvage whose limit is
    // tested here.
    damaged.replace(damaged.find("key 150"), 3, "XYZ");
    constexpr std::size_t kLargest = 8 << 20;  // far more than a save of the game takes
    // The limit itself, 8,388,608 bytes, is still read; one page more is not. Either way the old
    // file is set aside.
    for (const std::size_t size : {kLargest, kLargest + 4096}) {
        SCOPED_TRACE(size);
        std::string padded = damaged;
        padded.resize(size, '\0');
        ASSERT_TRUE(ReplaceFile(SavePath(), padded));
        const int afresh = Logged("Starting afresh");
        Game();
        EXPECT_EQ(Preferences::Has("key 0"), size == kLargest);
        EXPECT_EQ(Logged("Starting afresh"), afresh + (size == kLargest ? 0 : 1));
        Quit();
        EXPECT_TRUE(fs::exists(SavePath() + ".unreadable"));
        fs::remove(SavePath() + ".unreadable");
    }
}

TEST_F(StorageTest, ASalvageThatRunsOutOfMemoryStartsAfresh) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds more address space than the bound";
#endif
    Game();
    for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Quit();
    std::string damaged = *ReadWholeFile(SavePath());
    damaged.replace(damaged.find("key 150"), 3, "XYZ");
    damaged.resize(8 << 20, '\0');  // as large as a salvage reads, which then takes twice that
    ASSERT_TRUE(ReplaceFile(SavePath(), damaged));

    Game();
    // In this style the child runs the test again from its start up to the statement below, so the
    // save is laid down anew and a game is started there as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, whose heap holds nothing that other tests freed
    // The first use of the preferences comes after the limit is set, so the reading itself runs
    // short: twice 8 MiB do not fit into 12. `_Exit` leaves without quitting the game, and the
    // text on stderr is what the last argument is matched against.
    EXPECT_EXIT(
        {
            LimitMemory(std::size_t{12} << 20);
            const bool kept = Preferences::Has("key 0");
            std::fputs(fmt::format("kept {}, afresh {}", kept, Logged("Starting afresh")).c_str(), stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "kept false, afresh 1");
}

TEST_F(StorageTest, AnUnwritableFolderIsReportedOnceAndRetried) {
    ASSERT_TRUE(ReplaceFile(options.dataFolder, "a file where the folder should be stops even root"));
    Game();
    Preferences::SetInt("first", 1);
    // Twelve seconds with a change in each cover several tries to save, while the message may
    // appear only once.
    for (int second = 0; second < 12; ++second) {
        Preferences::SetInt("second", second);
        Seconds(1);
    }
    EXPECT_EQ(Preferences::GetInt("first"), 1);
    EXPECT_EQ(Logged("Cannot write the save"), 1);

    // With the obstacle gone, the next try makes the folder. It has to write "first" as well,
    // which was set before any of the failures.
    fs::remove(options.dataFolder);
    Seconds(6);
    EXPECT_EQ(OnDisk(), (SavedValues{{"first", 1}, {"second", 11}}));
}

TEST_F(StorageTest, AFullDiskNeverSetsASaveAsideAndTheNewSaveIsWholeBeforeTheOldGoes) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged save" : "a sound save");
        fs::remove_all(options.dataFolder);
        Game();
        for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
        Preferences::SetInt("cubes", 777);
        Quit();
        std::string before = *ReadWholeFile(SavePath());
        if (damaged) before.replace(before.find("key 150"), 3, "XYZ");
        ASSERT_TRUE(ReplaceFile(SavePath(), before));

        // The child's report is put together before `RoomAgain`, so it shows the folder as it was
        // while nothing could be written: the old file in place byte for byte, nothing set aside
        // and no draft left over.
        const std::string said = OnAFullDisk([&] {
            Game();
            const int cubes = Preferences::GetInt("cubes");
            Preferences::SetInt("cubes", 778);
            Seconds(12);  // two more tries
            const std::string whileFull =
                fmt::format("read {}, damaged {}, cannot save {}, in place {}, aside {}, draft {}", cubes,
                            Logged("is damaged"), Logged("Cannot write the save"), ReadWholeFile(SavePath()) == before,
                            fs::exists(SavePath() + ".unreadable"), fs::exists(SavePath() + ".new"));
            RoomAgain();
            Seconds(6);
            Quit();
            return whileFull;
        });
        EXPECT_EQ(said, fmt::format("read 777, damaged {:d}, cannot save 1, in place true, aside false, draft false",
                                    damaged));

        Game();
        EXPECT_EQ(Preferences::GetInt("cubes"), 778) << "the next try after the disk has room saves";
        EXPECT_EQ(Preferences::GetInt("key 299"), 299);
        Quit();
        // A file that was sound is not set aside, so for it there is nothing to read here and the
        // comparison is false.
        EXPECT_EQ(ReadWholeFile(SavePath() + ".unreadable") == before, damaged);
        EXPECT_FALSE(fs::exists(SavePath() + ".new"));
    }
    // The children logged their findings in their own processes. This one only ever started on
    // saves that were sound by then.
    EXPECT_EQ(Logged("is damaged"), 0);
}

TEST_F(StorageTest, ASaveThatACrashLeftWithItsLogIsReadOnAFullDiskAndJudgedOnceThereIsRoom) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged save" : "a sound save");
        fs::remove_all(options.dataFolder);
        ASSERT_NO_FATAL_FAILURE(damaged ? LayDownADamagedSaveAndItsLog() : LayDownACrashLeftSave());

        const std::string said = OnAFullDisk([&] {
            Game();
            // 9 stands only in the log, which has to be read although SQLite cannot write the
            // index that it would normally use for that.
            const int cubes = Preferences::GetInt("cubes");
            Preferences::SetInt("cubes", 778);
            Seconds(12);
            const std::string whileFull =
                fmt::format("read {}, damaged {}, cannot save {}, aside {}", cubes, Logged("is damaged"),
                            Logged("Cannot write the save"), fs::exists(SavePath() + ".unreadable"));
            RoomAgain();
            Seconds(6);
            Quit();
            // The verdict comes late on purpose: a full disk looks much like a broken save, so
            // damage is reported, and the file set aside, only once there is room.
            return fmt::format("{}; then damaged {}", whileFull, Logged("is damaged"));
        });
        EXPECT_EQ(said, fmt::format("read 9, damaged 0, cannot save 1, aside false; then damaged {:d}", damaged));
        Game();
        EXPECT_EQ(Preferences::GetInt("cubes"), 778);
        EXPECT_EQ(Preferences::GetInt("key 299"), 299);
        Quit();
        EXPECT_EQ(fs::exists(SavePath() + ".unreadable"), damaged) << "SQLite judged the file before it was written";
    }
}

TEST_F(StorageTest, DataFilesBehaveAlikeOnDiskAndInMemory) {
    // The second round has no data folder, and the same steps have to give the same answers from
    // memory.
    for (const std::string& folder : {options.dataFolder, std::string()}) {
        options.dataFolder = folder;
        Restart();
        EXPECT_EQ(DataFiles::Read("cache/a"), std::nullopt);
        EXPECT_TRUE(DataFiles::Write("cache/a", "a long first text"));
        // The shorter text replaces the longer one whole, with no remains of it behind.
        EXPECT_TRUE(DataFiles::Write("cache/a", "short"));
        EXPECT_EQ(DataFiles::Read("cache/a"), "short");
        // Climbing out, climbing out through a subfolder, an absolute path and no name at all are
        // refused.
        for (const char* outside : {"../a", "cache/../../a", "/tmp/a", ""})
            EXPECT_FALSE(DataFiles::Write(outside, "x"));

        // With a limit of 7, "111" and "222" make 6. "333" would make 9, so the full file becomes
        // "log.old" and a new one begins.
        for (const char* line : {"111", "222", "333"}) DataFiles::Append("log", line, 7);
        EXPECT_EQ(DataFiles::Read("log.old"), "111222");
        EXPECT_EQ(DataFiles::Read("log"), "333");

        // "kept/a" is a file that gives way to a folder of the same name, "kept/b" has no
        // successor and has to go, and "newer" merely begins like "new" and has to stay.
        for (const char* name : {"kept/a", "kept/b", "new/a/deep", "new/c", "newer"}) DataFiles::Write(name, name);
        EXPECT_TRUE(DataFiles::ReplaceFolder("kept", "new"));
        EXPECT_EQ(DataFiles::Read("kept/a/deep"), "new/a/deep");
        EXPECT_EQ(DataFiles::Read("kept/c"), "new/c");
        EXPECT_EQ(DataFiles::Read("kept/b"), std::nullopt);
        EXPECT_EQ(DataFiles::Read("new/c"), std::nullopt);
        EXPECT_EQ(DataFiles::Read("newer"), "newer");
        EXPECT_TRUE(DataFiles::ReplaceFolder("first", "kept"));
        EXPECT_EQ(DataFiles::Read("first/c"), "new/c");
        DataFiles::Remove("first");
        EXPECT_EQ(DataFiles::Read("first/c"), std::nullopt);
    }
}

TEST_F(StorageTest, AFailedReplacementLeavesNoDraftBehind) {
    Game();
    // A file cannot be renamed onto a folder, least of all one with something in it, so the last
    // step of the write fails after the draft has been made.
    fs::create_directories(PathOf("taken/by a folder"));
    EXPECT_FALSE(DataFiles::Write("taken", "x"));
    EXPECT_FALSE(DataFiles::Write("taken", "y"));
    // "taken" is the only entry left, so both drafts were removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 1);
    EXPECT_EQ(Logged("Cannot write"), 1);
}

TEST_F(StorageTest, AStartRemovesTheDraftsThatAKilledWriteLeftAndNothingElse) {
    const std::string said = InAChild([&] {
        Game();
        NameFaults::Arm(1, NameFaults::Fault::Kill);  // at the rename that would put the draft in place
        return fmt::format("written {}", DataFiles::Write("DynamicBalanceSettings.json", "{}"));
    });
    ASSERT_EQ(said, "killed");
    // Each comes close to a draft's name but is none: another ending, one that is too short, no
    // name before it, one in a subfolder, and a folder named like a draft.
    const char* others[] = {"notes.txt.backup", "notes.draft-abc", ".draft-abcdef", "sub/device-id.draft-abcdef",
                            "folder.draft-abcdef/a"};
    for (const char* name : others) ASSERT_TRUE(ReplaceFile(PathOf(name), name));
    std::set<std::string> before;
    for (const auto& entry : fs::directory_iterator(options.dataFolder)) before.insert(entry.path().filename());
    // Five entries come from the names above, as "sub" and the folder count once each, and the
    // sixth is the draft of the killed write.
    ASSERT_EQ(before.size(), 6u);

    Game();
    // Only reads, so no save is made that would upset the count of five below.
    Preferences::GetInt("cubes");
    for (const char* name : others) EXPECT_EQ(ReadWholeFile(PathOf(name)), name);
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(options.dataFolder)) after.insert(entry.path().filename());
    EXPECT_EQ(after.size(), 5u);
    for (const std::string& name : after) EXPECT_FALSE(name.starts_with("DynamicBalanceSettings.json")) << name;
}

TEST(Base64Test, MatchesTheStandardAndRefusesAnythingElse) {
    // Covers two, one and no padding characters, and the two signs that are neither letters nor
    // digits: fb ff fe splits into 62, 63, 63 and 62.
    const std::pair<std::string, std::string> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\n YmFy"), "foobar");
    // One padding character short, a lone letter that holds only 6 bits, text after the padding,
    // and a sign outside the alphabet. Spaces and line breaks, as in the line above, are passed
    // over.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quarry
