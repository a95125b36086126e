#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/storage/Base64.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

namespace fs = std::filesystem;

class StorageTest : public SceneTest {
protected:
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", options.dataFolder, name); }
    std::string SavePath() const { return PathOf("preferences.db"); }
    SavedValues OnDisk() const { return SaveFile::OpenToRead(SavePath()).Read(); }

    void Restart() {
        Quit();
        Game();
    }

    /// What `play` returns, run in a child process in which no file may grow, as on a full disk, until it calls
    /// `RoomAgain`.
    static std::string OnAFullDisk(const std::function<std::string()>& play) {
        int report[2];
        if (pipe(report) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails as it would on a full disk
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
            alarm(60);
            const std::string said = play();
            const ssize_t written = write(report[1], said.data(), said.size());
            _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
        }
        close(report[1]);
        std::string said;
        char buffer[256];
        for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the child failed: " + said;
    }

    static void RoomAgain() {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// Never returns: it is meant to be killed.
    [[noreturn]] void SpendAndEarnForEver() {
        alarm(60);
        for (Game();; Frames(1)) {
            Preferences::SetInt("bought", Preferences::GetInt("bought") + 1);
            Preferences::SetInt("paid", Preferences::GetInt("bought"));
        }
    }
};

TEST_F(StorageTest, ValuesKeepTheirTypeAndBytesAcrossARestart) {
    const std::string awkward("'); DROP TABLE preferences;\0\xff", 29);
    options.dataFolder += "/with ? and #";
    Game();
    Preferences::SetInt("int", INT_MIN);
    Preferences::SetReal("real", 0.1f);
    Preferences::SetReal("whole real", 3);
    Preferences::SetText("digits", "007");
    Preferences::SetText(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    Frames(1);
    Preferences::Delete("deleted");

    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), INT_MIN);
    EXPECT_EQ(Preferences::GetReal("real"), 0.1f);
    EXPECT_EQ(Preferences::GetReal("whole real"), 3);
    EXPECT_EQ(Preferences::GetText("digits"), "007");
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetText(awkward), awkward);
    EXPECT_FALSE(Preferences::Has("deleted"));
}

TEST_F(StorageTest, ChangesReachTheDiskAtTheEndOfTheirFrameAndOnlyChangesDo) {
    Game();
    Preferences::SetInt("cubes", 1);
    Frames(1);
    Preferences::SetInt("cubes", 2);
    EXPECT_EQ(OnDisk().at("cubes"), SavedValue(1));
    Frames(1);
    EXPECT_EQ(OnDisk().at("cubes"), SavedValue(2));

    const auto logSize = fs::file_size(SavePath() + "-wal");
    Preferences::SetInt("cubes", 2);
    Preferences::Delete("never stored");
    Frames(5);
    EXPECT_EQ(fs::file_size(SavePath() + "-wal"), logSize);
}

TEST_F(StorageTest, AKilledGameNeverLeavesHalfAFrame) {
    RandomStream moments(7);
    int lastSeen = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Game();
            close(ready[1]);
            SpendAndEarnForEver();
        }
        char nothing;
        close(ready[1]);
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(moments.Int(0, 12'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Game();
        ASSERT_EQ(Preferences::GetInt("bought"), Preferences::GetInt("paid")) << "round " << round;
        ASSERT_GE(Preferences::GetInt("bought"), std::exchange(lastSeen, Preferences::GetInt("bought")));
        Quit();
    }
    EXPECT_GT(lastSeen, 0);
    EXPECT_EQ(Logged("Cannot"), 0);
}

TEST_F(StorageTest, AWholeNumberBeyondTheIntegersReadsAsTheNearestOne) {
    Game();
    Preferences::SetInt("plain", 7);
    Quit();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(SavePath().c_str(), &database), SQLITE_OK);
    // 1.5 times 2 to the 32nd, whose lower half alone would read as the smallest integer.
    EXPECT_EQ(sqlite3_exec(database, "INSERT INTO preferences VALUES ('high', 6442450944), ('low', -6442450944)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    Game();
    EXPECT_EQ(Preferences::GetInt("high"), INT_MAX);
    EXPECT_EQ(Preferences::GetInt("low"), INT_MIN);
    EXPECT_EQ(Preferences::GetInt("plain"), 7);
}

TEST_F(StorageTest, GarbageIsSetAsideAndNeverOverwritten) {
    Game();
    for (int i = 0; i < 2000; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Quit();
    const std::string whole = *ReadWholeFile(SavePath());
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
    EXPECT_EQ(ReadWholeFile(SavePath() + ".unreadable"), garbage[0]);
    EXPECT_EQ(ReadWholeFile(SavePath() + ".unreadable-2"), garbage[1]);
}

TEST_F(StorageTest, ASaveThatReadsButTakesNoChangeIsReplacedWithWhatItHeld) {
    Game();
    Preferences::SetInt("cubes", 44);
    Quit();
    std::string bytes = *ReadWholeFile(SavePath());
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
    const auto pageOfType = [&](char type) {
        std::size_t page = 1;
        while (page * 4096 < whole.size() && whole[page * 4096] != type) ++page;
        return page * 4096;
    };
    const std::size_t key150 = whole.find("key 150"), root = pageOfType('\x02'), leaf = pageOfType('\x0a');
    ASSERT_LT(leaf, whole.size());
    const auto keysKept = [] {
        int kept = 0;
        for (int i = 0; i < kKeys; ++i) kept += Preferences::GetInt(fmt::format("key {}", i), -1) == i;
        return kept;
    };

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
        EXPECT_EQ(keysKept(), kept);
        EXPECT_EQ(Preferences::GetInt("cubes"), 5);
        Quit();
        EXPECT_TRUE(ReadWholeFile(SavePath() + ".unreadable") == damaged) << "the damaged save is kept as it was";
    }
}

TEST_F(StorageTest, ADamagedSaveKeepsWhatItsLogHeld) {
    constexpr std::size_t kPage = 4096, kFrame = 24 + kPage;
    Game();
    for (int i = 0; i < 300; ++i) Preferences::SetInt(fmt::format("key {}", i), i);
    Restart();
    Preferences::SetInt("cubes", 9);
    Preferences::SetInt("key 0", 100);
    Frames(1);
    std::string file = *ReadWholeFile(SavePath());
    const std::string log = *ReadWholeFile(SavePath() + "-wal");
    Quit();

    std::set<std::size_t> logged;  // page numbers
    for (std::size_t at = 32; at + kFrame <= log.size(); at += kFrame) {
        logged.insert(static_cast<unsigned char>(log[at + 2]) << 8 | static_cast<unsigned char>(log[at + 3]));
    }
    std::size_t leaf = 2;
    while (leaf * kPage <= file.size() && (file[(leaf - 1) * kPage] != '\x0a' || logged.contains(leaf))) ++leaf;
    ASSERT_LE(leaf * kPage, file.size()) << "every page of rows is in the log";
    file.replace((leaf - 1) * kPage + 8 + 10, 3, "\xff\xff\xff");
    ASSERT_TRUE(ReplaceFile(SavePath(), file) && ReplaceFile(SavePath() + "-wal", log));
    ASSERT_TRUE(ReplaceFile(PathOf("copy.db"), file) && ReplaceFile(PathOf("copy.db-wal"), log));
    const SalvagedSave salvaged = SaveFile::Salvage(PathOf("copy.db"));  // as it is, before SQLite opens it
    EXPECT_EQ(salvaged.values.at("cubes"), SavedValue(9));
    EXPECT_EQ(salvaged.lostRows, 2);

    Game();
    EXPECT_EQ(Preferences::GetInt("cubes"), 9);
    EXPECT_EQ(Preferences::GetInt("key 0"), 100);
    EXPECT_EQ(Preferences::GetInt("key 299"), 299);
    EXPECT_EQ(Logged("lost 2 values whose keys are lost too"), 1);
}

TEST_F(StorageTest, AnUnwritableFolderIsReportedOnceAndRetried) {
    ASSERT_TRUE(ReplaceFile(options.dataFolder, "a file where the folder should be stops even root"));
    Game();
    Preferences::SetInt("first", 1);
    for (int second = 0; second < 12; ++second) {
        Preferences::SetInt("second", second);
        Seconds(1);
    }
    EXPECT_EQ(Preferences::GetInt("first"), 1);
    EXPECT_EQ(Logged("Cannot write the save"), 1);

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

        const std::string said = OnAFullDisk([&] {
            Game();
            const int cubes = Preferences::GetInt("cubes");
            Preferences::SetInt("cubes", 778);
            Seconds(12);  // two more tries
            const std::string whileFull =
                fmt::format("read {}, damaged {}, cannot save {}, in place {}, aside {}", cubes, Logged("is damaged"),
                            Logged("Cannot write the save"), ReadWholeFile(SavePath()) == before,
                            fs::exists(SavePath() + ".unreadable"));
            RoomAgain();
            Seconds(6);
            Quit();
            return whileFull;
        });
        EXPECT_EQ(said, fmt::format("read 777, damaged {:d}, cannot save 1, in place true, aside false", damaged));

        Game();
        EXPECT_EQ(Preferences::GetInt("cubes"), 778) << "the next try after the disk has room saves";
        EXPECT_EQ(Preferences::GetInt("key 299"), 299);
        Quit();
        EXPECT_EQ(ReadWholeFile(SavePath() + ".unreadable") == before, damaged);
        EXPECT_FALSE(fs::exists(SavePath() + ".new"));
    }
    EXPECT_EQ(Logged("is damaged"), 0);
}

TEST_F(StorageTest, DataFilesBehaveAlikeOnDiskAndInMemory) {
    for (const std::string& folder : {options.dataFolder, std::string()}) {
        options.dataFolder = folder;
        Restart();
        EXPECT_EQ(DataFiles::Read("cache/a"), std::nullopt);
        EXPECT_TRUE(DataFiles::Write("cache/a", "a long first text"));
        EXPECT_TRUE(DataFiles::Write("cache/a", "short"));
        EXPECT_EQ(DataFiles::Read("cache/a"), "short");
        for (const char* outside : {"../a", "cache/../../a", "/tmp/a", ""})
            EXPECT_FALSE(DataFiles::Write(outside, "x"));

        for (const char* line : {"111", "222", "333"}) DataFiles::Append("log", line, 7);
        EXPECT_EQ(DataFiles::Read("log.old"), "111222");
        EXPECT_EQ(DataFiles::Read("log"), "333");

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
    fs::create_directories(PathOf("taken/by a folder"));
    EXPECT_FALSE(DataFiles::Write("taken", "x"));
    EXPECT_FALSE(DataFiles::Write("taken", "y"));
    EXPECT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 1);
    EXPECT_EQ(Logged("Cannot write"), 1);
}

TEST(Base64Test, MatchesTheStandardAndRefusesAnythingElse) {
    const std::pair<std::string, std::string> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\n YmFy"), "foobar");
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quarry
