/*
 * Plays levels that come from a local web server instead of the game's own content. A test
 * publishes a catalogue with sizes and checksums, launches the game, starts level 7 from the
 * second map and then looks at the scene reached, the popups, the requests received and the files
 * stored. Each launch quits the game before it, but the server and the data folder carry on, so a
 * row of publishing and playing shows what the cache keeps from one run to the next. Faults are
 * laid on the server after publishing, because publishing serves the level's path afresh.
 */
#include <filesystem>
#include <map>

#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "menus/UIDifficultySelection.h"
#include "menus/maps/LoadAdressables.h"
#include "services/OnlineSettings.h"
#include "support/InputTest.h"
#include "support/LoopbackServer.h"

namespace quarry {
namespace {

// The doubled braces are escapes of fmt, so "First" gives a scene with the line "First: {}". The
// object's name is how a test tells by FindByName which version of the level is being played.
std::string SceneWith(std::string_view object) {
    return fmt::format("objects:\n  {}: {{}}\n", object);
}

// Size and checksum come from the bytes passed in, not from what the server holds under that name.
// A test can therefore make the catalogue and the delivered file disagree by serving other bytes.
std::string Entry(int level, std::string_view file, std::string_view bytes) {
    return fmt::format("  - {{key: LevelExt-{}, file: \"{}\", size: {}, sha256: \"{}\"}}\n", level, file, bytes.size(),
                       Sha256(bytes));
}

class ExtraLevelsThreadedTest : public InputTest {
protected:
    /// Offers level 7 with one object of that name, and level 71, whose key begins like it, under two keys.
    void Publish(std::string_view object, const std::string& more = "") {
        const std::string level = SceneWith(object);
        const std::string other = SceneWith(fmt::format("Not {}", object));
        // Level 71 stands before level 7, and "LevelExt-7" is the beginning of "LevelExt-71", so a
        // lookup that matched beginnings would take the wrong entry and open a scene without the
        // expected object.
        server.Serve("/catalogue.yaml", "frontier:\n" + Entry(71, "Level71.yaml", other) +
                                            Entry(7, "Level7.yaml", level) + Entry(72, "Level71.yaml", other) + more);
        server.Serve("/Level7.yaml", level);
        server.Serve("/Level71.yaml", other);
    }

    // The address and the unlocks have to be set on the new game before a map opens, since the map
    // starts the listing. Level 4 is unlocked because nothing is fetched before it, level 7
    // because it is the first level of the second map and Start has to work there.
    void Launch() {
        Quit();
        Game();
        OnlineSettings::Instance().contentServer = server.Address();
        Preferences::SetInt(StoredKey::LevelUnlocked(4), 1);
        Preferences::SetInt(StoredKey::LevelUnlocked(7), 1);
    }

    /// Opens the second map, once its levels have been listed unless told not to wait, and presses its start button.
    void StartLevel7(bool listed = true) {
        // Counts both ways a listing can end, so that a failed one ends the wait too. The count is
        // taken before the map opens and compared afterwards, as lines logged earlier must not
        // pass for this listing.
        const auto listings = [this] { return Logged("Done!!") + Logged("Error: "); };
        const int before = listings();
        Open("LevelSelect1");
        if (listed) {
            EXPECT_TRUE(Until([&] { return listings() > before; }));
        }
        // The second map begins after level 6, so its first marker is level 7. The pause lets the
        // mission panel settle before Start is tapped.
        Tap("Marker 1");
        Seconds(0.5f);
        Tap("Start");
    }

    static bool LoadingPopupShown() { return UIManager::Instance()->loader->object().Active(); }

    /// Launches the game and starts level 7 on the second map. Returns whether the level opened.
    bool PlayLevel7(bool listed = true) {
        // The loading popup goes away on success and on failure alike, so its end only says that
        // the attempt is over; the scene's name then tells how it went.
        Launch();
        StartLevel7(listed);
        EXPECT_TRUE(Until([] { return !LoadingPopupShown(); }));
        return SceneManagement::Name() == "Level7";
    }

    void ExpectErrorPopup() {
        Seconds(1.2f);  // past the moment at which a started level brings up the HUD
        EXPECT_TRUE(FindByName("Error popup"));
        EXPECT_FALSE(UIManager::Instance()->m_GamePlayCanvas->Active());
    }

    std::map<std::string, std::string> Cache() const {
        std::map<std::string, std::string> files;
        // With an error code the iterator comes out empty for a folder that does not exist, where
        // it would otherwise throw. A cache that was never made thus compares as empty.
        std::error_code missing;
        for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder, missing)) {
            // Path and bytes are both kept, so comparing two of these maps notices a file that was
            // added, removed or changed. Files of other kinds take no part.
            if (file.path().extension() == ".yaml") files[file.path()] = ReadWholeFile(file.path()).value();
        }
        return files;
    }

    /// Stores Level7, then has the server offer a new one whose file never comes, and opens the menu on a game whose
    /// maps only list, so that Start fetches. Returns the cache as it was.
    std::map<std::string, std::string> HangAnUpdate() {
        Publish("First");
        EXPECT_TRUE(PlayLevel7());
        auto cache = Cache();
        Publish("Second");
        // This has to follow Publish, which serves the same path and would undo it. The catalogue
        // still answers, so the game learns of the new file and then waits for it.
        server.Hang("/Level7.yaml");
        Launch();
        Open("Menu");
        LoadAdressables::Instance()->isLoadingDependencies = true;
        return cache;
    }

    int TimesAsked(std::string_view target) const {
        // Counts over all launches of the test, so a count that stays at 1 after a second launch
        // means that the file came from the cache.
        return std::ranges::count(server.Requests(), target, &LoopbackServer::Request::target);
    }

    // Belongs to the fixture, not to the game, and so keeps its answers and its list of requests
    // through Quit and Launch.
    LoopbackServer server;
};

TEST_F(ExtraLevelsThreadedTest, ALevelIsFetchedOnceCanBeRetriedAndPlaysOffline) {
    Publish("First");
    ASSERT_TRUE(PlayLevel7());
    EXPECT_TRUE(FindByName("First"));
    EXPECT_EQ(TimesAsked("/Level71.yaml"), 1) << "a file named twice is fetched once";
    EXPECT_GE(Logged("Operation Exception:::: "), 1) << "a line for each look at the load, the first at once";

    // The handle turns empty when the reload destroys the first scene's objects. A later search
    // that succeeds has therefore found a new object, and the delivered level can be loaded again
    // by its index like another scene.
    const auto firstVisit = FindByName("First");
    SceneManagement::Load(SceneManagement::Index());
    Frames(2);
    EXPECT_FALSE(firstVisit);
    EXPECT_TRUE(FindByName("First"));

    EXPECT_TRUE(PlayLevel7());
    EXPECT_EQ(TimesAsked("/Level7.yaml"), 1);

    Publish("Second");
    EXPECT_TRUE(PlayLevel7());
    // Set only after "Second" has been played once, so this launch has nothing but the cache to
    // play from and must find the update there, not "First".
    options.offline = true;
    EXPECT_TRUE(PlayLevel7());
    EXPECT_TRUE(FindByName("Second"));
}

TEST_F(ExtraLevelsThreadedTest, TheDifficultyPopupLeadsFromOneExtraLevelToTheNext) {
    const std::string level = SceneWith("Ground");
    // Both levels have the same bytes under different names; here only the name of the scene
    // reached matters.
    server.Serve("/catalogue.yaml", "frontier:\n" + Entry(7, "Level7.yaml", level) + Entry(8, "Level8.yaml", level));
    server.Serve("/Level7.yaml", level);
    server.Serve("/Level8.yaml", level);
    ASSERT_TRUE(PlayLevel7());

    UIManager::Instance()->difficultySelection->Open();
    Seconds(0.3f);
    Tap("Play mission");
    EXPECT_TRUE(Until([] { return SceneManagement::Name() == "Level8"; }, 5));
}

TEST_F(ExtraLevelsThreadedTest, BackUnderTheNextLevelsDownloadLeavesForTheMap) {
    Publish("First");
    ASSERT_TRUE(PlayLevel7());
    // Level 7 is published unchanged, so the stored copy still matches the catalogue and starts at
    // once. Level 8 is the one file to fetch, and it never arrives.
    Publish("First", Entry(8, "Level8.yaml", SceneWith("Eighth")));
    server.Hang("/Level8.yaml");
    Launch();
    Open("Menu");
    LoadAdressables::Instance()->isLoadingDependencies = true;  // the map only lists, and Level7 is stored
    StartLevel7();
    ASSERT_TRUE(Until([] { return SceneManagement::Name() == "Level7" && !LoadingPopupShown(); }));

    UIManager::Instance()->difficultySelection->Open();
    Seconds(0.3f);
    Tap("Play mission");
    ASSERT_TRUE(Until([] { return LoadingPopupShown(); }));
    // The key is pressed a second into the download, with the popup already up, so that it calls
    // off a running update and not one about to start.
    Seconds(1);
    Press(Key::Back);
    EXPECT_TRUE(Until([] { return !LoadingPopupShown(); }, 5));
    // Waits beyond the moment at which a started level would bring up the HUD; without it the last
    // check could pass too early.
    Seconds(1.2f);
    EXPECT_EQ(Logged("Level download called off"), 1);
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect") << "as the back key leaves any level";
    EXPECT_FALSE(FindByName("Error popup"));
    EXPECT_FALSE(UIManager::Instance()->m_GamePlayCanvas->Active());
}

TEST_F(ExtraLevelsThreadedTest, ABadUpdateEndsInTheErrorPopupAndLeavesTheCacheAlone) {
    Publish("First");
    ASSERT_TRUE(PlayLevel7());
    const auto cache = Cache();

    // Each fault spoils one thing in an otherwise good update. "Forged" is as long as "Second", so
    // the size still agrees with the catalogue and the checksum alone gives the file away.
    const std::map<std::string, std::function<void()>> faults{
        {"cut", [&] { server.CutOff("/Level7.yaml", SceneWith("Second")); }},
        {"checksum", [&] { server.Serve("/Level7.yaml", SceneWith("Forged")); }},
        {"404", [&] { server.Serve("/Level7.yaml", "", 404); }},
        {"unwritable",
         [&] {
             // The name comes to 305 characters, more than the 255 that common file systems allow
             // in one name. The download itself is in order, and the failure comes when the file
             // is stored.
             const std::string name = std::string(300, 'a') + ".yaml";
             server.Serve("/" + name, SceneWith("Long"));
             Publish("Second", Entry(73, name, SceneWith("Long")));
         }},
    };
    for (const auto& [name, spoil] : faults) {
        SCOPED_TRACE(name);
        // Serves the level properly again, so that the fault of the round before does not last
        // into this one.
        Publish("Second");
        spoil();
        EXPECT_FALSE(PlayLevel7());
        ExpectErrorPopup();
        EXPECT_EQ(Cache(), cache);
    }

    // With the server gone and four failed updates behind it, the game still has its first copy to
    // play.
    server.Stop();
    EXPECT_TRUE(PlayLevel7());
    EXPECT_TRUE(FindByName("First"));
}

TEST_F(ExtraLevelsThreadedTest, ABadCatalogueEndsInTheErrorPopupWithNothingStored) {
    const std::string level = SceneWith("Hostile");
    // The first three names would lead out of the folder, start at the root or carry a query, and
    // the last text is not valid YAML. Size and checksum are right in the first three, so the name
    // is the only ground for refusal.
    std::vector<std::string> catalogues{Entry(7, "../../../Level7.yaml", level), Entry(7, "/Level7.yaml", level),
                                        Entry(7, "Level7.yaml?x", level), "  - ["};
    // A bundle of more scenes, or more bytes, than any of ours.
    std::string crowded;
    // The entries are good and tiny one by one, which leaves their number, 65, as what is wrong.
    for (int copy = 0; copy < 65; ++copy) crowded += Entry(7, "Level7.yaml", level);
    catalogues.push_back(crowded);
    std::string heavy = Entry(7, "Level7.yaml", level);
    // 8 << 20 is 8,388,608 bytes. Four such files make 32 MiB, and the small level 7 takes the
    // total just past that. All of them are served with the right size and checksum, so only the
    // sum can be refused.
    const std::string largest(8 << 20, '#');
    for (int file = 1; file <= 4; ++file) {
        server.Serve(fmt::format("/Large{}.yaml", file), largest);
        heavy += Entry(70 + file, fmt::format("Large{}.yaml", file), largest);
    }
    catalogues.push_back(heavy);

    server.Serve("/Level7.yaml", level);
    for (const std::string& entries : catalogues) {
        // Cut to 200 characters because the crowded catalogue would fill the trace with 65
        // entries.
        SCOPED_TRACE(entries.substr(0, 200));
        server.Serve("/catalogue.yaml", "frontier:\n" + entries);
        EXPECT_FALSE(PlayLevel7());
        ExpectErrorPopup();
        EXPECT_THAT(Cache(), testing::IsEmpty());
        // If requests for the catalogue are as many as requests altogether, no other path was
        // asked for.
        EXPECT_EQ(TimesAsked("/catalogue.yaml"), std::ssize(server.Requests())) << "no file is fetched";
    }

    // The game of the last round is still running with its error popup. Going back to the map has
    // to list again without a new launch, which the filled assetList shows.
    Publish("Mended");
    Tap("Back to the map");
    ASSERT_TRUE(Until([] { return bool(LoadAdressables::Instance()->assetList); }));
    EXPECT_FALSE(FindByName("Error popup"));
}

TEST_F(ExtraLevelsThreadedTest, ALevelThatIsNotOfferedEndsInTheErrorPopup) {
    const std::string level = SceneWith("Other");
    // Level 71 alone, whose key begins like that of level 7, must not be taken for it.
    std::vector<std::string> catalogues{Entry(71, "Level71.yaml", level)};
    // Level 7 under the name of another scene, whose number, records and rules it would take.
    for (const std::string scene : {"Level1", "Level99", "LevelSelect1", "Menu"}) {
        server.Serve(fmt::format("/{}.yaml", scene), level);
        catalogues.push_back(Entry(7, scene + ".yaml", level));
    }
    server.Serve("/Level71.yaml", level);
    for (const std::string& entries : catalogues) {
        SCOPED_TRACE(entries);
        server.Serve("/catalogue.yaml", "frontier:\n" + entries);
        EXPECT_FALSE(PlayLevel7());
        EXPECT_FALSE(FindByName("Other"));
        ExpectErrorPopup();
    }
}

TEST_F(ExtraLevelsThreadedTest, ADamagedCacheIsFetchedAgainAndAnUpdateCutShortIsCleared) {
    Publish("First");
    ASSERT_TRUE(PlayLevel7());
    // "Wrong" is as long as "First", so Level7 keeps its size and the damage shows only in its
    // checksum.
    for (const auto& [path, bytes] : Cache()) ASSERT_TRUE(ReplaceFile(path, SceneWith("Wrong")));
    // Left by an earlier run, in a folder that no update of this run uses.
    const std::string cutShort = options.dataFolder + "/delivered/.staging/badlands-1/files/Level13.yaml";
    ASSERT_TRUE(ReplaceFile(cutShort, SceneWith("Wrong")));

    EXPECT_TRUE(PlayLevel7());
    EXPECT_TRUE(FindByName("First"));
    // The leftover lies in the folder of an update that this run never makes, so finishing its own
    // update is not enough: the run has to clear what others left in the staging folder too.
    EXPECT_FALSE(std::filesystem::exists(cutShort));
}

TEST_F(ExtraLevelsThreadedTest, AFileInThePlaceOfTheCacheGivesWayToIt) {
    Publish("First");
    ASSERT_TRUE(ReplaceFile(options.dataFolder + "/delivered", "not a folder"));
    EXPECT_TRUE(PlayLevel7());
    // The second play, without a server, shows that the update was really stored in place of the
    // plain file and not merely played.
    options.offline = true;
    EXPECT_TRUE(PlayLevel7());
    EXPECT_TRUE(FindByName("First"));
}

TEST_F(ExtraLevelsThreadedTest, BackCallsOffASlowUpdateAndKeepsTheCache) {
    const auto cache = HangAnUpdate();
    // Both rounds run in the same game, so the second also shows that an update can be started
    // again after it was called off.
    for (const Key back : {Key::Back, Key::Escape}) {
        SCOPED_TRACE(static_cast<int>(back));
        StartLevel7();
        ASSERT_TRUE(Until([] { return LoadingPopupShown(); }));
        Seconds(2);
        // Still loading after two seconds means that the download hangs as intended; otherwise the
        // key would have nothing to call off.
        ASSERT_TRUE(LoadingPopupShown());
        Press(back);
        EXPECT_TRUE(Until([] { return !LoadingPopupShown(); }, 5));
        Seconds(1.2f);
        EXPECT_EQ(SceneManagement::Name(), "LevelSelect1");
        EXPECT_FALSE(FindByName("Error popup"));
        EXPECT_FALSE(UIManager::Instance()->m_GamePlayCanvas->Active());
        EXPECT_EQ(Cache(), cache);
    }
}

TEST_F(ExtraLevelsThreadedTest, AnUpdateThatOutlastsItsDeadlineEndsInTheErrorPopup) {
    const auto cache = HangAnUpdate();
    // Has to be set before Start, while no update is running. The wait of 10 below leaves ample
    // room over the deadline of 3, so the popup closes through the deadline and not through the
    // test giving up.
    LoadAdressables::Instance()->object().Get<ContentDelivery>()->updateSeconds = 3;
    StartLevel7();
    ASSERT_TRUE(Until([] { return LoadingPopupShown(); }));
    EXPECT_TRUE(Until([] { return !LoadingPopupShown(); }, 10));
    ExpectErrorPopup();
    EXPECT_EQ(Logged("took longer than 3 s"), 1);
    EXPECT_EQ(Cache(), cache);
}

TEST_F(ExtraLevelsThreadedTest, ACachedLevelPlaysWhileTheMapFetchesOthers) {
    Publish("First");
    ASSERT_TRUE(PlayLevel7());

    const std::string level8 = SceneWith("Eighth");
    Publish("First", Entry(8, "Level8.yaml", level8));
    server.Hang("/Level8.yaml");
    const int listed = Logged("Done!!");
    // Passes false because the listing cannot finish while Level8 hangs, and waiting for it would
    // fail the test. The unchanged count of "Done!!" afterwards proves that the level started
    // during that update.
    EXPECT_TRUE(PlayLevel7(false));
    EXPECT_TRUE(FindByName("First"));
    EXPECT_EQ(Logged("Done!!"), listed) << "the map's update is still under way";
}

TEST_F(ExtraLevelsThreadedTest, NothingIsFetchedBeforeLevelFourAndEverySetUpThenListsTheLevels) {
    Publish("First");
    Launch();
    // Takes back the unlock that Launch has just given, and with it the permission to fetch.
    Preferences::Delete(StoredKey::LevelUnlocked(4));
    Open("LevelSelect");
    Seconds(21);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    // Twice in 21 seconds: the loader looks again at intervals, not once and not in each frame.
    EXPECT_EQ(Logged("DLC not initialized"), 2);

    Preferences::SetInt(StoredKey::LevelUnlocked(4), 1);
    // The same loader is used while three scenes open one after another, so the reference holds
    // only because the object outlives a change of scene. The count is read before each opening,
    // since earlier rounds have logged the line too.
    LoadAdressables& loader = *LoadAdressables::Instance();
    for (const auto& [bar, preload] : {std::pair{true, false}, {false, false}, {true, true}}) {
        const int listed = Logged("List elements");
        loader.isUsingProgressB = bar;
        loader.isPreloadingDependencies = preload;
        Open("LevelSelect");
        EXPECT_TRUE(Until([&] { return Logged("List elements") > listed; })) << bar << preload;
    }
}

}  // namespace
}  // namespace quarry
