/*
 * Opens the three maps and the difficulty popup with prepared records and compares what they show
 * with the game's numbering of levels. Two countings meet here: preferences and scene names count
 * levels from 1 through the whole game, while the lists of the map and of TimeManager start at 0.
 * Records are written before a scene opens, since the maps read them on the way in; taps
 * afterwards are followed by a pause so that the panel has changed before it is read.
 */
#include "core/BackButton.h"
#include "core/Data.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/online/GameServices.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/DynamicDifficultyManager.h"
#include "level/TimeManager.h"
#include "menus/UIDifficultySelection.h"
#include "menus/maps/LevelInfoManager.h"
#include "menus/maps/LevelMarkers.h"
#include "menus/maps/NewLevelSelectManager.h"
#include "services/Agreement.h"
#include "services/OnlineSettings.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;

class MapsTest : public InputTest {
protected:
    // Started here, before the body of a test, so that the body can write preferences and mission
    // data before it opens a scene.
    MapsTest() { Game(); }

    static NewLevelSelectManager& Map() { return *NewLevelSelectManager::Instance(); }

    static int LitStars(const NewLevelSelectManager::Stars& stars) {
        // An unlit star is told by its transparency alone: a star counts only with an alpha of
        // exactly 1.
        return std::ranges::count_if(stars, [](const auto& star) { return star->color.a == 1; });
    }

    void OpenFirstMap() {
        Open("LevelSelect");
        // The power-up canvas may lie over the map on arrival and would keep the markers from
        // being tapped.
        if (UIManager::Instance()->m_PowerUpCanvas->Active()) BackButton::Press();
    }

    void TapAndSettle(std::string_view name) {
        Tap(name);
        Seconds(1);
    }
};

TEST_F(MapsTest, EachMapShowsItsOwnLevelsProgress) {
    // With six levels to a map the offsets are 0, 6 and 12, so the same pattern of records is laid
    // on levels 1 to 6, 7 to 12 and 13 to 18.
    for (const auto& [scene, offset] : {std::pair{"LevelSelect", 0}, {"LevelSelect1", 6}, {"LevelSelect2", 12}}) {
        SCOPED_TRACE(scene);
        Preferences::DeleteAll();
        Preferences::SetInt(StoredKey::LevelUnlocked(offset + 3), 1);
        // Only a stored 1 unlocks a level, so this 2 leaves it locked. Likewise the 5 stars below
        // are no possible result and light none.
        Preferences::SetInt(StoredKey::LevelUnlocked(offset + 5), 2);
        Preferences::SetInt(StoredKey::LevelStars(offset + 2), 2);
        Preferences::SetInt(StoredKey::LevelStars(offset + 6), 5);
        Open(scene);

        std::vector<bool> locked, padlocked;
        for (int level = 1; level <= kLevelsPerMap; ++level) {
            locked.push_back(Map().levelsInScene[level - 1]->isLocked);
            padlocked.push_back(bool(FindByName(fmt::format("Badge {}/Lock", level))));
        }
        // The first level of the game is open without a record, whereas levels 7 and 13 need one
        // like the rest.
        EXPECT_THAT(locked, ElementsAre(offset > 0, true, false, true, true, true));
        EXPECT_EQ(padlocked, locked);
        EXPECT_EQ(LitStars(Map().starsLevel1), 0);
        EXPECT_EQ(LitStars(Map().starsLevel2), 2);
        EXPECT_EQ(LitStars(Map().starsLevel6), 0);
        EXPECT_EQ(Map().unlockedAnimations[2]->Active(), offset == 0);
    }
}

TEST_F(MapsTest, ThePanelTellsTheMissionOfTheLevelsNumberInTheGame) {
    Open("LevelSelect2");
    // Marker 4 of the third map is level 12 + 4 = 16, which is index 15 in the lists. The 5
    // seconds have to appear as "05".
    TimeManager::Instance()->SetEnemies(15, 23);
    TimeManager::Instance()->SetMinutes(15, 3);
    TimeManager::Instance()->SetSeconds(15, 5);
    TapAndSettle("Marker 4");

    const LevelInfoManager& panel = *Map().levelInfoManager;
    EXPECT_TRUE(Shown(panel.levelsNameList[15] + " - Locked"));
    EXPECT_TRUE(Shown("Defeat 23 enemies"));
    EXPECT_TRUE(Shown("within 3:05 minutes"));
    // A locked level offers neither a difficulty nor the button that goes on.
    EXPECT_FALSE(panel.difficulty->Active());
    EXPECT_FALSE(panel.nextBtn->Active());
}

TEST_F(MapsTest, TheArrowsGoRoundAllSixLevelsAndResetTheDifficulty) {
    OpenFirstMap();
    TapAndSettle("Marker 1");
    // Chosen only to be undone: the arrows have to put the difficulty back to 1.
    Tap("Hard");

    std::vector<int> shown;
    for (const char* arrow : {"Left arrow", "Left arrow", "Right arrow", "Right arrow", "Right arrow"}) {
        TapAndSettle(arrow);
        shown.push_back(Map().levelInfoManager->level);
    }
    // From level 1 the left arrow goes round to 6 and then 5; three steps right pass 6 and 1 and
    // end at 2.
    EXPECT_THAT(shown, ElementsAre(6, 5, 6, 1, 2));
    EXPECT_EQ(Map().selectedDifficulty, 1);

    TapAndSettle("Close mission");
    TapAndSettle("Marker 3");
    EXPECT_TRUE(Shown("Dust Canyon"));
}

TEST_F(MapsTest, AQuickPressAfterAnArrowDoesNotStartALockedLevel) {
    OpenFirstMap();
    TapAndSettle("Marker 1");
    // Level 2 is locked. Start is tapped without the usual pause, while the panel is still on its
    // way from the open level 1 to the locked one.
    Tap("Right arrow");
    Tap("Start");
    Seconds(2);
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect");
}

TEST_F(MapsTest, ArrivingFromTheResultScreenOpensTheNextLevelOfThisMap) {
    // The panel opens only if both records agree: the player comes from the results, and the level
    // lies on this map. Level 7 is on the next one.
    for (const auto& [fromResults, level, opens] : {std::tuple{1, 2, true}, {0, 2, false}, {1, 7, false}}) {
        Preferences::SetInt(StoredKey::kComesFromMenu, fromResults);
        Preferences::SetInt(StoredKey::kLevelToZoom, level);
        OpenFirstMap();
        Seconds(0.6f);
        EXPECT_EQ(Shown("Timber Camp"), opens) << fromResults << " " << level;
    }
}

TEST_F(MapsTest, ARankShowsOnlyWhereThePlayerHasAScore) {
    Agreement::Give();
    GameServices::Get().SignIn([](bool) {});
    ASSERT_TRUE(Until([] { return GameServices::Get().SignedIn(); }));
    // A score is reported for level 2 alone, so index 1 gets a rank and index 0 must stay without.
    // Agreement and sign-in come first, and the player, alone on this board, is ranked 1, which
    // brings the golden trophy in place of the standard medal.
    GameServices::Get().ReportScore(OnlineSettings::Instance().BoardOfLevel(2), 999999, {});
    Seconds(1);
    OpenFirstMap();
    Seconds(2);

    EXPECT_FALSE(Map().UIRanks[0]->object().Active());
    EXPECT_EQ(Map().UIRanks[1]->text, "1");
    EXPECT_TRUE(Map().rankTrophyImgs[1]->object().Active());
    EXPECT_EQ(Map().rankTrophyImgs[1]->sprite, Map().goldenTrophy);
    EXPECT_FALSE(Map().standardMedal[1]->Active());
}

class DifficultyPopupTest : public MapsTest {
protected:
    void OpenInLevel(std::string_view scene) {
        // The popup takes the level's number from the name of the scene, so the name passed in
        // decides what is offered: "Level3Fixture" leads to level 4.
        OpenObjects("Boot: {base: shell/boot}", scene);
        UIManager::Instance()->difficultySelection->Open();
        Seconds(0.3f);
    }

    static int GoldStars() {
        return std::ranges::count_if(FindAll<StarHandleScript>(), [](const Handle<StarHandleScript>& star) {
            return star->Get<Image>()->sprite == star->m_GoldStar;
        });
    }
};

TEST_F(DifficultyPopupTest, PresentsTheNextMissionAndPlaysItAsChosen) {
    // The scene to be played is written before the popup can load it, and it needs no objects.
    WriteContent("scenes/Level4.yaml", "objects: {}");
    Data::DifficultySelected(2);
    OpenInLevel("Level3Fixture");
    EXPECT_TRUE(Shown("Level 4"));
    // Level 4 has index 3 in the lists of TimeManager.
    EXPECT_TRUE(Shown(fmt::format("Mission: Defeat {}  enemies", TimeManager::Enemies(3))));
    EXPECT_TRUE(Shown("within " + TimeManager::FormatTimeRequire(3)));
    // The stars are one more than the difficulty: 2 gives three, and the easy choice, 0, gives
    // one.
    EXPECT_EQ(GoldStars(), 3);

    Tap("Easy choice");
    EXPECT_EQ(GoldStars(), 1);
    EXPECT_EQ(Data::DifficultySelected(), 0);
    const auto& hard = Named<UIDifficultyButton>("Hard choice");
    EXPECT_EQ(hard.image->sprite, hard.unselected);

    Tap("Play mission");
    EXPECT_TRUE(Until([] { return SceneManagement::Name() == "Level4"; }));
    EXPECT_EQ(DynamicDifficultyManager::Instance()->GetDifficultyHighlight(),
              DynamicDifficultyManager::DifficultyRange::easy);
}

TEST_F(DifficultyPopupTest, CountsAllDigitsOfTheLevelAndLeavesForTheMapOnBack) {
    OpenInLevel("Level14Fixture");
    // Reading a single digit of 14 would give level 5 or level 2.
    EXPECT_TRUE(Shown("Level 15"));
    BackButton::Press();
    // Level 14 belongs to the third map, yet the back key leads to the first.
    EXPECT_TRUE(Until([] { return SceneManagement::Name() == "LevelSelect"; }));
}

}  // namespace
}  // namespace quarry
