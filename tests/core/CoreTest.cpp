/*
 * Checks the small core helpers through their public calls: the service registry, the finder,
 * scene names, stored values, the currency, the back key, timers, JSON files and a few utilities.
 * A test either opens a scene written inline as text or starts the game with Game(), then acts and
 * compares. The storage tests work on two levels: they write through Data or BlockCurrency and
 * read the raw entry through Preferences, or the other way round. Time passes when a test asks for
 * it with Seconds or Frames, and TakeErrors hands over the logged errors and clears them.
 */
#include "core/BackButton.h"
#include "core/BlockCurrency.h"
#include "core/Data.h"
#include "core/FileData.h"
#include "core/Finder.h"
#include "core/Format.h"
#include "core/IndexUtility.h"
#include "core/Locator.h"
#include "core/MultiKeyDictionary.h"
#include "core/SceneManagement.h"
#include "core/Timer.h"
#include "engine/input/InputFeed.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "support/SceneTest.h"
#include "weapons/WeaponID.h"

namespace quarry {
namespace {

using testing::ElementsAre;

// Registers itself on creation. The derived class below inherits this, so a scene can place an
// entry of a subclass ahead of one of the exact class and show that lookups tell them apart.
struct SampleService : Behaviour {
    void OnCreate() override { Locator::Add(this); }
};
struct SampleSubService : SampleService {};

// Holds one field of each kind that has to survive a save: text, an integer, a vector and a list.
// The defaulted comparison is exact for the floats too, so a loaded record must match to the last
// bit.
struct SampleRecord {
    std::string name;
    int count = 0;
    Vec3 place;
    std::vector<float> weights;

    bool operator==(const SampleRecord&) const = default;
};

REFLECT(SampleService);
REFLECT(SampleSubService, BASE(SampleService));
REFLECT(SampleRecord, CONFIGURED(name, count, place, weights));

using CoreTest = SceneTest;

TEST_F(CoreTest, TheRegistryFindsTheFirstLiveServiceOfExactlyItsClass) {
    // Sub registers first and is a SampleService by inheritance, so getting First shows that the
    // class must match exactly.
    OpenObjects(R"(
Registry: {Locator: {}}
Sub: {SampleSubService: {}}
First: {SampleService: {}}
Second: {SampleService: {}})");
    EXPECT_EQ(Locator::Get<SampleService>()->object().Name(), "First");
    Locator::Provide(Named<SampleService>("Second"), true);
    EXPECT_EQ(Locator::Get<SampleService>()->object().Name(), "Second");

    // The first registry outlives the change of scene, and the later one is removed. Idle is
    // inactive and has not registered itself, so the count of 3 is made up of entries whose
    // objects went with the old scene.
    const auto registry = Locator::I();
    OpenObjects("Later registry: {Locator: {}}\nIdle: {active: false, SampleService: {}}");
    EXPECT_EQ(Locator::I(), registry);
    EXPECT_FALSE(FindByName("Later registry"));
    EXPECT_EQ(Locator::Count(), 3);

    // With false, Provide leaves an existing entry in place even when its object is dead.
    // Overwrite is the call that replaces it.
    Locator::Provide(Named<SampleService>("Idle"), false);
    EXPECT_FALSE(Locator::Contains<SampleService>()) << "a dead entry still stands for its class";
    Locator::Overwrite(Named<SampleService>("Idle"));
    EXPECT_TRUE(Locator::Contains<SampleService>());

    // Activation runs OnCreate, which adds Idle a second time. One entry from Overwrite and one
    // from Add make 2.
    Named("Idle").SetActive(true);
    EXPECT_EQ(Locator::Count(), 2) << "the dead go, and a duplicate stays";
}

TEST_F(CoreTest, TheNewestFinderWins) {
    OpenObjects("Nothing: {}");
    EXPECT_TRUE(Finder::Item().empty());

    OpenObjects(R"(
Old: {Finder: {item: [A]}}
New: {Finder: {item: [Sub, B]}}
A: {SampleService: {}}
B: {SampleService: {}}
Sub: {SampleSubService: {}})");
    // Of two finders in one scene the later one keeps its component, so the items below come from
    // New.
    EXPECT_FALSE(Named("Old").Get<Finder>());
    // Adding A changes nothing, because B already stands for that class. That shows after B is
    // removed: Sub is left alone in the list, and A is not there to take over.
    Finder::Add(Named<SampleService>("A"));
    EXPECT_EQ(Finder::Get<SampleService>()->object().Name(), "B");
    Finder::Remove(Named("B"));
    EXPECT_FALSE(Finder::Contains<SampleService>());
    EXPECT_THAT(Finder::Item(), ElementsAre(Handle<Entity>(Named("Sub"))));
}

TEST_F(CoreTest, AScenesNameSaysWhichLevelItIs) {
    // Each row is a scene name, its expected index and its expected number. The two part at two
    // digits: Level12 has index 1 but number 12. A digit after another word, as in LevelSelect1,
    // does not make a level.
    const std::tuple<const char*, int, int> scenes[] = {
        {"Level3", 3, 3}, {"Level12", 1, 12}, {"LevelSelect1", -1, -1}, {"Menu", -1, -1}, {"Level", -1, -1}};
    for (const auto& [name, index, number] : scenes) {
        OpenObjects("Empty: {}", name);
        EXPECT_EQ(SceneManagement::LevelIndex(), index) << name;
        EXPECT_EQ(SceneManagement::LevelNumber(), number) << name;
        EXPECT_EQ(SceneManagement::MenuIndex() != -1, SceneManagement::Name() == "Menu");
    }
    // Count() used as an index lies one past the last scene, so the load comes back already failed
    // and logs one error.
    EXPECT_TRUE(SceneManagement::LoadAsync(SceneManagement::Count())->failed);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(CoreTest, StoredFormsAreThoseOfEarlierSaves) {
    Game();
    EXPECT_EQ(Data::PlayerSpawnRotation(), Quat());
    Data::PlayerSpawnPoint({1, 2, 3});
    Data::PlayerSpawnRotation({0, 1, 0, 0});
    // Nine flags are one more than a byte holds, so the stored form has to run into a second byte.
    const std::vector flags{true, false, true, false, false, false, false, true, true};
    Data::SetBool("flags", flags);
    Data::WeaponUnlocked(WeaponID::AK47, true);
    Data::SaveAttachment(Data::AttachmentKey(WeaponID::MP5, WeaponUpgradeID::Upgrade2, WeaponAttachType::Scope), "on",
                         true);

    // Restarting makes the checks below read what was saved. The texts are compared exactly
    // because players' existing saves hold this form: a new layout that could read back its own
    // output would still fail here.
    Quit();
    Game();
    EXPECT_EQ(Preferences::GetText("PlayerSpawnPoint"), "AAAAgD8AAABAAABAQA==");
    EXPECT_EQ(Preferences::GetText("PlayerSpawnRotation"), "AAAAAAAAAIA/AAAAAAAAAAA=");
    EXPECT_EQ(Preferences::GetText("flags"), "AgkAAACFAQ==");
    EXPECT_EQ(Preferences::GetInt("WeaponUnlockedByLevel_AK47"), 1);
    EXPECT_EQ(Preferences::GetInt("MP5_Upgrade2_Scope_on"), 1);
    EXPECT_EQ(Data::PlayerSpawnPoint(), Vec3(1, 2, 3));
    EXPECT_EQ(Data::PlayerSpawnRotation(), (Quat{0, 1, 0, 0}));
    EXPECT_EQ(Data::GetBoolArray("flags"), flags);

    // A point has three numbers and a rotation four, so the point's text is no valid rotation and
    // the default comes back.
    Preferences::SetText("PlayerSpawnRotation", Preferences::GetText("PlayerSpawnPoint"));
    EXPECT_EQ(Data::PlayerSpawnRotation(), Quat());
    Preferences::SetText("flags", "AgIAAAA=");
    EXPECT_THAT(Data::GetBoolArray("flags"), ElementsAre(false, false)) << "flags beyond the stored bytes";
}

TEST_F(CoreTest, CorruptValuesReadAsEmptyAndAreLogged) {
    Game();
    const std::string corrupt = "Corrupt preference file for PlayerSpawnPoint";
    // Each row pairs a stored text with the one error it must log. The value read is the zero
    // vector in all of them, so the message is what tells a damaged entry from one of the wrong
    // element type.
    const std::pair<const char*, std::string> points[] = {{"", corrupt},
                                                          {"not base 64!", corrupt},
                                                          {"AAAA", corrupt},
                                                          {"AgAAAAA=", "PlayerSpawnPoint is not a Float array"}};
    for (const auto& [text, error] : points) {
        Preferences::SetText("PlayerSpawnPoint", text);
        EXPECT_EQ(Data::PlayerSpawnPoint(), Vec3());
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
    }
    // Too short, of reals, with a count of -1, and with one of two thousand million.
    for (const char* text : {"AgA=", "AAAAAAA=", "Av////8=", "Av///38="}) {
        Preferences::SetText("flags", text);
        EXPECT_TRUE(Data::GetBoolArray("flags").empty()) << text;
        EXPECT_EQ(TakeErrors().size(), 1) << text;
    }
}

TEST_F(CoreTest, TheBalanceStopsAtItsLimitsAndNeverOverflows) {
    Game();
    // Each row is the balance before, the operation, its amount and the balance after. Add caps at
    // 9999 but has no floor: 5 and -8 give -3. Remove has a floor of 0 but no cap: 10500 less 1
    // gives 10499. The INT_MAX rows would leave the range of int if summed directly.
    const std::tuple<int, void (*)(int), int, int> sums[] = {
        {9998, BlockCurrency::Add, 5, 9999},     {5, BlockCurrency::Add, -8, -3},
        {5, BlockCurrency::Add, INT_MAX, 9999},  {20, BlockCurrency::Remove, 30, 0},
        {-5, BlockCurrency::Remove, INT_MAX, 0}, {10500, BlockCurrency::Remove, 1, 10499},
    };
    for (const auto& [before, change, amount, after] : sums) {
        // SetBalance has to store the value as given, since two rows start outside the limits, at
        // -5 and 10500.
        BlockCurrency::SetBalance(before);
        change(amount);
        EXPECT_EQ(Preferences::GetInt("CubesPickup"), after) << before << " and " << amount;
    }
}

TEST_F(CoreTest, TheBackKeyClosesPopupsFromTheTopAndThenLeavesTheScreen) {
    const auto back = [&] {
        InputFeed::KeyDown(Key::Back);
        InputFeed::KeyUp(Key::Back);
        Frames(3);
    };
    for (const char* scene : {"LevelSelect", "Menu"})
        WriteContent(fmt::format("scenes/{}.yaml", scene), "objects: {A: {}}");
    OpenObjects("Launch: {LaunchController: {}}\nLower: {ClosablePopup: {}}\nUpper: {ClosablePopup: {}}", "Level4");

    // Upper was opened last and closes first. The second press closes Lower and stays in Level4,
    // and the third, with no popup left, leaves the level.
    back();
    EXPECT_TRUE(Named("Lower").Active());
    EXPECT_FALSE(Named("Upper").Active());
    back();
    EXPECT_EQ(SceneManagement::Name(), "Level4");
    back();
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect");

    // This popup is unloaded while still open. The next press must cope with its absence, and in
    // LevelSelect1 it does not change the scene.
    OpenObjects("Unloaded while open: {ClosablePopup: {}}");
    OpenObjects("A: {}", "LevelSelect1");
    back();
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect1");

    Open("LevelSelect");
    back();
    EXPECT_FALSE(Game().QuitRequested());
    back();
    EXPECT_TRUE(Game().QuitRequested());
}

TEST_F(CoreTest, ATimerRunsOnGameTimeOrOnFrames) {
    Seconds(1);
    Timer seconds, frames;
    seconds.Set(2);
    frames.SetFrame(61);
    Seconds(1);
    EXPECT_NEAR(seconds.RealTime(), 1, 1e-3);
    EXPECT_FALSE(frames.FrameOver());

    // With the scale at 0 game time stands still while frames go on, so the frame timer ends and
    // the other one waits.
    Time::SetScale(0);
    Seconds(2);
    EXPECT_TRUE(frames.FrameOver());
    EXPECT_FALSE(seconds.Over());
    EXPECT_TRUE(seconds.set);

    Time::SetScale(1);
    Seconds(1.1f);
    // One second before the pause and 1.1 after it pass the limit of 2. The call to Over that
    // finds the time up also clears set, and later calls still answer true.
    EXPECT_TRUE(seconds.Over());
    EXPECT_FALSE(seconds.set);
    EXPECT_TRUE(seconds.Over());
}

TEST_F(CoreTest, RecordsAndArraysComeBackFromTheirJsonFiles) {
    Game();
    const FileData files(FileData::Folder::PersistentData);
    // The quotes, colon and line break need escaping in JSON, and 0.1f has to be written with
    // enough digits to read back as the same float.
    const SampleRecord record{"a: \"b\"\n", -3, {1, 2.5f, 0.1f}, {0.25f, 8}};
    ASSERT_TRUE(files.Save("one", record));
    ASSERT_TRUE(files.Save("many", std::vector{record, {}}));

    EXPECT_EQ(files.Load<SampleRecord>("one"), record);
    EXPECT_EQ(files.LoadArray<SampleRecord>("many"), (std::vector{record, {}}));
    // A missing file gives an empty result, while a file of the wrong shape throws: "many" holds
    // an array wrapped in an Items object, which is no SampleRecord.
    EXPECT_EQ(files.Load<SampleRecord>("missing"), std::nullopt);
    EXPECT_THROW(files.Load<SampleRecord>("many"), ContentError);
    EXPECT_EQ(JsonArray::ToJson(std::vector{1, 2}), R"({"Items":[1,2]})");
}

TEST_F(CoreTest, SmallUtilitiesHandleTheirEnds) {
    Game();
    const std::vector list{'a', 'b', 'c'};
    // Add and Remove wrap round the ends of the three items, 2 to 0 and 0 to 2, whereas Clamp
    // stops at the last index.
    EXPECT_EQ(IndexUtility::Add(2, list), 0);
    EXPECT_EQ(IndexUtility::Remove(0, list), 2);
    EXPECT_EQ(IndexUtility::Clamp(list, 3), 2);
    EXPECT_FALSE(IndexUtility::Right(list, 1, 2));

    EXPECT_EQ((IntRange{3, 3}.Get()), 3);
    EXPECT_EQ((FloatGroupRange{{1, 2.5f, 3}}.ToText()), "FloatGroupRange with values: 1, 2.5, 3");
    EXPECT_THROW(FloatRange::FromNode(Node::Parse("[1, 2, 3]", "range")), ContentError);
    EXPECT_EQ(Format::Log("Reloading", true, kBlue), "<color=#0000FF><b>Reloading</b></color>");

    EXPECT_EQ(Format::Log("{} left", true, kRed, 3), "<color=#FF0000><b>3 left</b></color>");

    MultiKeyDictionary<int, char, int> table;
    table[1]['a'] = 5;
    EXPECT_TRUE(table.ContainsKey(1, 'a'));
    EXPECT_FALSE(table.ContainsKey(2, 'a'));
}

}  // namespace
}  // namespace quarry
