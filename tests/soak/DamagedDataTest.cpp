/*
 * Damages saves, data files and server replies, and checks that the game carries on. Each test
 * makes sound data first, then hands a lambda to Try or ForEachMutation, which call it with a new
 * Mutator per case; the lambda puts a damaged copy in place and has the game read it. A lambda
 * given to Try returns whether the data was taken, and Try wants more than a twentieth of the
 * cases taken, but not all. The fixtures share the options, above all the data folder, and the
 * game that Quit ends and Game starts.
 */
#include <filesystem>
#include <fstream>

#include "core/StoredKeys.h"
#include "enemies/CharacterDamage.h"
#include "engine/input/InputFeed.h"
#include "engine/online/ContentDelivery.h"
#include "engine/online/FerrolarkTransitionProvider.h"
#include "engine/online/ScoreBook.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "services/BalanceCentral.h"
#include "services/Cascade.h"
#include "services/DevMessage.h"
#include "soak/MutationTest.h"

namespace quarry {
namespace {

class DamagedSaves : public MutationTest {
protected:
    /// Goes through the screens that read the save, and wins a level.
    void PlayThrough() {
        // Level2Arena has to come last, as the enemies found below are those of the scene then
        // open.
        for (const char* scene : {"Menu", "LevelSelect", "LevelSelect1", "WeaponUpgrade", "Level2Arena"}) {
            Open(scene);
            Frames(20);
        }
        for (const auto& enemy : FindAll<CharacterDamage>()) enemy->object().Send("Die");
        Seconds(14);
    }

    std::string SavePath() const { return options.dataFolder + "/preferences.db"; }

    // Leaves the game ended and its save on disk, so that a test can work on the file itself. The
    // data folder must still be set, since SavePath is built from it.
    SavedValues SaveOfAPlayer() {
        PlayThrough();
        // Play alone may not store these keys; setting them makes sure that the save holds them.
        for (const char* key : {StoredKey::kDeaths, StoredKey::kLevelToZoom, StoredKey::kEquippedWeapon,
                                StoredKey::kDifficultySelected, StoredKey::kGameFinished, StoredKey::kArmorBonus}) {
            Preferences::SetInt(key, 1);
        }
        Quit();
        return SaveFile::OpenToRead(SavePath()).Read();
    }
};

TEST_F(DamagedSaves, TheFileIsReadOrSetAside) {
    const std::size_t keyCount = SaveOfAPlayer().size();
    ASSERT_GT(keyCount, 20u);
    const std::string original = *ReadWholeFile(SavePath());
    WriteContent("project.yaml", "scenes: []");

    Try(kCases, [&](Mutator& mutator) {
        // A case can leave more than the save in the folder, such as a file set aside, and none of
        // it may reach the next case.
        std::filesystem::remove_all(options.dataFolder);
        // A page is mostly empty between its header and its rows.
        constexpr int kPage = 4096, kPiece = 128;
        // Picks a page, then its first 128 bytes half of the time, or else a piece at or near its
        // end. In a save of 12288 bytes the pages are 0 to 2, and page 2 with the third choice
        // gives 2 * 4096 + 3968 = 12160, the last 128 bytes of the file.
        const int page = mutator.random.Int(0, static_cast<int>(original.size()) / kPage);
        const int at = page * kPage + mutator.random.Pick(std::array{0, 0, kPage - kPiece, kPage - 3 * kPiece});
        std::string piece = mutator.Bytes(original.substr(at, kPiece));
        // Bytes may change the length. Mostly the piece is cut or filled with zeros to 128 bytes
        // again, so that the damage stays local; otherwise all that follows it shifts.
        if (mutator.random.Int(0, 10) > 0) piece.resize(kPiece);
        std::filesystem::create_directory(options.dataFolder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(SavePath(), std::ios::binary) << std::string(original).replace(at, kPiece, piece);

        bool read = true;
        // Stands outside the try block: a salvage has to return whatever the damage, while opening
        // may refuse with a SaveError.
        const SalvagedSave salvaged = SaveFile::Salvage(SavePath());
        try {
            EXPECT_EQ(SaveFile::OpenToRead(SavePath()).Read(), salvaged.values)
                << "a salvage of a sound save reads it all, at " << at;
        } catch (const SaveError&) {
            read = false;
        }
        if (mutator.random.Int(0, 10) > 0) return read;  // writing takes much longer

        // The first game starts on the damaged file, whether or not it could be read. The second
        // has to find the 77 on disk, since the first has ended.
        Game();
        Preferences::SetInt(StoredKey::kCubes, 77);
        Quit();
        Game();
        EXPECT_EQ(Preferences::GetInt(StoredKey::kCubes), 77) << "progress is no longer saved";
        Quit();
        return read;
    });
}

TEST_F(DamagedSaves, OddValuesLeaveTheGamePlayable) {
    const SavedValues original = SaveOfAPlayer();
    options.dataFolder.clear();

    // Try could not pass with the single case of a brief run: it would want more than 0 and fewer
    // than 1 taken.
    ForEachMutation(0, Effort(20), [&](Mutator& mutator) {
        Game();
        for (const auto& [key, value] : original) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                Preferences::SetText(key, mutator.Bytes(*text));
            } else if (mutator.random.Int(0, 10) == 0) {
                // A text where the game had stored a number, so that the type is wrong too.
                Preferences::SetText(key, "?");
            } else {
                Preferences::SetInt(key, mutator.Integer());
            }
        }
        PlayThrough();
        EXPECT_THAT(TakeErrors(), testing::Each(testing::ContainsRegex("Corrupt preference|is not a .* array")));
    });
}

TEST_F(DamagedSaves, TheOtherFilesAreReadOrSetAside) {
    options.dataFolder.clear();
    WriteContent("project.yaml", "scenes: []");
    Game();
    for (int score : {1200, 70}) ScoreBook().Record("Level 1", {std::to_string(score), "Somebody"}, score);
    FerrolarkTransitionProvider::Find()->SaveFinishedGame("game", "1", "2", "3");
    // Each case damages these sound copies anew, so damage does not add up from case to case.
    const std::string scores = *DataFiles::Read("leaderboards.json"), partner = *DataFiles::Read("partner-game.json");

    Try(kCases, [&](Mutator& mutator) {
        Quit();
        Game();
        DataFiles::Write("leaderboards.json", mutator.Text(scores));
        DataFiles::Write("partner-game.json", mutator.Text(partner));

        EXPECT_TRUE(FerrolarkTransitionProvider::Find()->Level6Finished("game"));
        // Made once the damaged file is in place. Whatever became of the old scores, a new one has
        // to be taken, and it belongs to today and to this week.
        ScoreBook book;
        EXPECT_TRUE(book.Record("Level 1", {"me", "Me"}, 500));
        for (TimeSpan span : {TimeSpan::Today, TimeSpan::Week}) EXPECT_FALSE(book.Standings("Level 1", span).empty());
        // Only the score file decides whether the case counts as taken. For the partner file,
        // Level6Finished has to hold either way.
        return !DataFiles::Read("leaderboards.json.unreadable");
    });
}

/// Whatever a server says, it causes no error. The event server's and the probe's replies are never read.
class DamagedReplies : public MutationTest {
protected:
    DamagedReplies() {
        options.screenSize = {160, 90};
        options.dataFolder.clear();
        WriteContent("scenes/Menu.yaml", "objects: {Boot: {base: shell/boot}}");
        Open("Menu");
        Frames(3);
    }

    /// Has a new `T` fetch `reply` from the address `path`.
    template <class T>
    void Answer(const std::string& path, const std::string& reply) {
        WriteContent("online/" + fmt::format(fmt::runtime(path), Application::Identifier()), reply);
        const Handle<Object> asker = Object::Create("Asker");
        asker->Add<T>();
        Frames(3);
        // Gone before the next case, so that each reply is fetched by one new asker.
        DestroyNow(asker);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
};

TEST_F(DamagedReplies, BalanceSettings) {
    const std::string original = R"({
        "Level2_NumberOfClips": 10,
        "Level2_AmmoDrops": "-20",
        "Level2_AIDamage": 30.5,
        "Level2_AIHealthPoints": 40,
        "Level2_HealthPacks": 50,
        "Level2_PlayerSpeed": 5,
        "Others_InvulnerabilityDuration": 3
    })";
    WriteContent("scenes/Level2.yaml", R"(
        base: Level2Arena
        objects:
          Ground: {scale: [30, 4, 30]}
          Enemies: {children: {Ahead: {base: enemies/sentry, position: [0, 0, 8]}, Behind: remove}}
          Ammo Pickups: {children: [{base: pickups/ammo}]})");

    int tried = 0;
    Try(kCases, [&](Mutator& mutator) {
        const std::string reply = mutator.Text(original);
        Answer<LoadBalanceSettings>("DynamicVariables/{}/balance-settings.json", reply);
        if (tried++ % 100 == 0) {  // the values pile up, so a level meets many odd ones at once
            Open("Level2");
            InputFeed::KeyDown(Key::W);
            Seconds(1);
            InputFeed::KeyUp(Key::W);
            // Otherwise the next hundred replies would be fetched with the level still running.
            Open("Menu");
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
        // Comparing the text, rather than asking whether the file exists, keeps a reply stored by
        // an earlier case from counting for this one.
        return DataFiles::Read("DynamicBalanceSettings.json") == reply;
    });
}

TEST_F(DamagedReplies, DeveloperMessage) {
    const std::string original = R"({
        "validMessage": true,
        "messageForCountries": "XY,ZZ",
        "title": "News", "content": "Grüße from the quarry, 2 more maps",
        "buttonText": "Read", "buttonWarning": "Opens a browser",
        "modes": 0,
        "link": "https://velmora.example/news"
    })";
    Offscreen screen;
    int tried = 0;
    Try(kCases, [&](Mutator& mutator) {
        Answer<DevMessageManager>("MessageSystem/{}/dev-message.json", mutator.Text(original));
        const auto panel = FindFirst<DevMessagePanel>();
        if (!panel) return false;
        // Counts the panels shown, not the cases: the first is drawn, then the 51st, and so on.
        if (tried++ % 50 == 0) screen.Draw();
        // A panel left up would be found again in the next case, and make a refused reply look
        // accepted.
        panel->object().SetActive(false);
        return true;
    });
}

TEST_F(DamagedReplies, Country) {
    const std::string original = R"({
        "location": {"country": "ZZ"},
        "cascade": [{"_id": "a", "rank": 1}, {"_id": "b", "rank": 2}]
    })";
    Try(kCases, [&](Mutator& mutator) {
        const std::string reply = mutator.Text(original);
        // Without this, a code stored by an earlier case would make the result true for the later
        // ones.
        Preferences::Delete(StoredKey::kCountryCode);
        Answer<LocationManager>("api/cascade/{}", reply);
        LoadMonetizationSettings_Cascades2::ParseJson(reply);
        return Preferences::Has(StoredKey::kCountryCode);
    });
}

TEST_F(DamagedReplies, Catalogue) {
    const std::string level = "objects: {}";
    std::string original = "bundle:\n";
    for (const char* name : {"Level7", "Level8"}) {
        WriteContent(fmt::format("online/tried/bundle/{}.yaml", name), level);
        // The size, 11 bytes for both, and the hash are those of the real file, so an undamaged
        // entry fits what it names.
        original += fmt::format("  - {{key: {0}, file: bundle/{0}.yaml, size: {1}, sha256: {2}}}\n", name, level.size(),
                                Sha256(level));
    }
    const auto delivery = Object::Create("Delivery")->Add<ContentDelivery>();
    delivery->server = "bundled:/tried";

    Try(kCases, [&](Mutator& mutator) {
        WriteContent("online/tried/catalogue.yaml", mutator.Text(original));
        const Delivery download = delivery->Download("bundle");
        // A refused download has to come to an end as well.
        EXPECT_TRUE(Until([&] { return download->done; }, 1));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // The mutator can put "../.." in place of a file name, and no result may lead out of the
        // folder.
        for (const Location& location : download->result) EXPECT_TRUE(StaysInside(location.file));
        return download->Succeeded();
    });
}

}  // namespace
}  // namespace quarry
