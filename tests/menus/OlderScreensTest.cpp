/*
 * Drives the older screens, which GuiTemp shows in one scene according to its level field, and
 * with them the store, the older level panel and the radar. A test opens the scene, picks the
 * screen, writes the preferences it reads and taps at places or labels in the window. TimeManager
 * and the preferences last beyond a single opening, so a second visit sees what the first one left
 * behind.
 */
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "level/OlderLevelScripts.h"
#include "level/Radar.h"
#include "level/TimeManager.h"
#include "menus/older/GuiTemp.h"
#include "menus/older/StoreObjects.h"
#include "services/LaunchController.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

/// In a window of 1280 by 720.
constexpr Vec2 kTopButton{640, 600}, kNextOrRetryButton{340, 200};
// Stored where a screen looks up the scene to load next, it leads to "Menu", which makes that way
// out easy to recognise.
constexpr int kMenuBuildIndex = 1;

class OlderScreensTest : public InputTest {
protected:
    void OpenAs(GuiTemp::Level level) {
        Open("OlderScreens");
        // The field can be set only once the scene is open; the frames after it let the screen act
        // on the change.
        Named<GuiTemp>("Screen").level = level;
        Frames(2);
    }
    bool Reaches(std::string_view scene) {
        return Until([&] { return SceneManagement::Name() == scene; }, 10);
    }
};

TEST_F(OlderScreensTest, TheScoreScreenAwardsTheWeaponOnce) {
    OpenAs(GuiTemp::Level::Score);
    EXPECT_EQ(Preferences::GetReal(StoredKey::kSensitivity), 3);
    EXPECT_FALSE(Named("Levels").Active());

    TimeManager& missions = *TimeManager::Instance();
    missions.m_LevelIndex = 2;
    // 99 minutes are over the level's limit and 0 below are within it, so the same visit first
    // fails and then wins. The failed try must leave no WeaponWon2 behind.
    missions.m_MinutesToTest = 99;
    missions.SetWeaponWonID(2, WeaponID::Sword);
    Preferences::SetInt(StoredKey::kKilled, 7);
    Frames(1);
    EXPECT_TRUE(Shown("You Killed 7 Enemies"));
    EXPECT_TRUE(Shown("but you failed"));
    EXPECT_FALSE(Preferences::Has("WeaponWon2"));

    missions.m_MinutesToTest = 0;
    Frames(2);
    EXPECT_TRUE(Shown("for the permanent weapon Sword!"));
    EXPECT_EQ(Preferences::GetInt("WeaponWon2"), 1);

    // The win is repeated with WeaponWon2 already stored: the praise for the time stays, the offer
    // of the weapon does not.
    OpenAs(GuiTemp::Level::Score);
    EXPECT_TRUE(Shown("And you beat the level's timer!"));
    EXPECT_FALSE(Shown("permanent weapon"));
}

TEST_F(OlderScreensTest, EachScreenHasItsWayOut) {
    using enum GuiTemp::Level;
    // Score and GameOver go to the scene whose index is stored under their key. Credits and
    // Settings have a fixed way out, so for them the key is only a filler. It is deleted after
    // each round so that no later screen finds it.
    for (const auto& [level, button, key] :
         {std::tuple(Score, kNextOrRetryButton, StoredKey::kNextLevel),
          std::tuple(GameOver, kNextOrRetryButton, StoredKey::kCurrentLevel), std::tuple(Credits, kTopButton, "unused"),
          std::tuple(Settings, Vec2(640, 280), "unused")}) {
        OpenAs(level);
        Preferences::SetInt(key, kMenuBuildIndex);
        Tap(button);
        EXPECT_TRUE(Reaches("Menu")) << NameOf(level);
        Preferences::Delete(key);
    }

    OpenAs(Menu);
    GuiTemp& screen = Named<GuiTemp>("Screen");
    // MyDelay runs as a coroutine: a frame later the scene is still the old one, and only after
    // the delay does it change.
    screen.Start(screen.MyDelay("Credits", screen.ButtonClicked));
    Frames(1);
    EXPECT_EQ(SceneManagement::Name(), "OlderScreens");
    EXPECT_TRUE(Reaches("Credits"));
}

TEST_F(OlderScreensTest, GunsShareOneBalanceOfGold) {
    OpenAs(GuiTemp::Level::Store);
    // 159 - 60 leaves 99. The second tap on the Popgun costs nothing, as it is owned by then, and
    // the Blunderbuss at 100 is refused for want of one. With exactly 100 it is sold and the
    // balance ends at 0.
    Preferences::SetInt(StoredKey::kGold, 159);
    Tap("Popgun");
    Tap("Popgun");
    Tap("Blunderbuss");
    EXPECT_EQ(Preferences::GetInt(StoredKey::kGold), 99);
    EXPECT_TRUE(Shown("Owned"));
    EXPECT_TRUE(Shown("100"));

    Preferences::SetInt(StoredKey::kGold, 100);
    Tap("Blunderbuss");
    EXPECT_EQ(Preferences::GetInt(StoredKey::kGold), 0);
    EXPECT_EQ(Preferences::GetInt("Blunderbuss"), 1);
}

TEST_F(OlderScreensTest, AGunsLabelIsItsShadowTwiceAndItsTextTwice) {
    OpenAs(GuiTemp::Level::Store);
    EXPECT_EQ(Named<BuyGun>("Popgun").gunInfo, "60");
    // Two copies of the shadow and two of the text make four equal labels, and buying has to
    // change all four.
    EXPECT_EQ(std::ranges::count(Inspect::VisibleLabels(), "60"), 4);

    Preferences::SetInt(StoredKey::kGold, 60);
    Tap("Popgun");
    EXPECT_EQ(std::ranges::count(Inspect::VisibleLabels(), "60"), 0);
    EXPECT_EQ(std::ranges::count(Inspect::VisibleLabels(), "Owned"), 4);
}

TEST_F(OlderScreensTest, OnlyTheFirstMarkerOpensWithoutAnUnlock) {
    OpenAs(GuiTemp::Level::LevelSelect);
    // Locked so far, so the tap must not even bring up the loading object; the same tap works once
    // the unlock is stored.
    Tap("Marker2");
    EXPECT_FALSE(Named("Loading").Active());
    Preferences::SetInt(StoredKey::LevelUnlocked(2), 1);
    Tap("Marker2");
    ASSERT_TRUE(Reaches("Credits"));
    Seconds(1);

    OpenAs(GuiTemp::Level::LevelSelect);
    Tap("Level1");
    EXPECT_TRUE(Reaches("Level1"));
}

TEST_F(OlderScreensTest, TheOlderPanelGoesOnOrStartsAgain) {
    Open("Level3Older");
    // The level's timer goes on although game time stands still: 2.2 seconds count as 2 whole
    // ones.
    Time::SetScale(0);
    Seconds(2.2f);
    EXPECT_EQ(LevelTimer::Instance()->seconds, 2);

    CompletedLevelScript& panel = Named<CompletedLevelScript>("Panel");
    panel.NextLevel();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(panel.object().Active());

    // Level 3 is now the last level, so going on leads to the map instead of another level.
    LaunchController::Instance()->levelCount = 3;
    panel.NextLevel();
    ASSERT_TRUE(Reaches("LevelSelect"));

    Open("Credits");
    // The handle turns empty only if TryAgain really reloads the scene; its name alone would be
    // the same either way.
    const Handle<Object> again = Object::Create("Panel");
    Time::SetScale(0);
    again->Add<CompletedLevelScript>()->TryAgain();
    Frames(1);
    EXPECT_FALSE(again);
    EXPECT_EQ(SceneManagement::Name(), "Credits");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OlderScreensTest, TheRadarShowsWhatIsInRangeAndInsideItsCircle) {
    Open("Level3Older");
    Radar& radar = Named<Radar>("Owner");
    const Picture dot(10, 10);
    // Height counts in the range: a target exactly 100 away shows, and one unit up makes it about
    // 100.005, which does not.
    EXPECT_EQ(radar.Blip({0, 0, 100}, dot), Rect(155, 455, 10, 10));
    EXPECT_FALSE(radar.Blip({0, 1, 100}, dot));

    // Scale divides distance and picture alike: 200 becomes 100 and the dot shrinks from 10 to 5.
    // Its centre is at 257.5 + 2.5 = 260, which is 100 to the right of the 160 where the first dot
    // had its centre.
    radar.Scale = 2;
    EXPECT_EQ(radar.Blip({200, 0, 0}, dot), Rect(257.5f, 557.5f, 5, 5));

    radar.Scale = 0;
    // Far more than the targets below need, so that the edge of the circle decides and not the
    // range. The frame that follows lets the radar take in the new settings before its position is
    // read.
    radar.Distance = 500;
    radar.PositionAlignment = Radar::Alignment::MiddleTop;
    radar.PositionOffset = {5, 6};
    Frames(1);
    EXPECT_EQ(radar.inposition, Vec2(485, 326));
    // Half of the dot, 5, lies beyond its centre: at 154 it reaches 159 and shows, at 155 it
    // reaches 160 and does not.
    EXPECT_TRUE(radar.Blip({154, 0, 0}, dot));
    EXPECT_FALSE(radar.Blip({155, 0, 0}, dot));
}

TEST_F(OlderScreensTest, ARadarTagWithoutAPictureIsAContentError) {
    // Three tags meet two pictures: the first is there, the second is null and the third has no
    // entry. An object of each tag is present, and three frames still yield one error for each
    // gap, not one per frame.
    WriteContent("scenes/Gap.yaml", R"(
objects:
  Camera: {Camera: {}}
  Owner: {Radar: {EnemyTag: [Enemy, Player, Usable], Navtexture: [icons/skull, ~], NavCompass: icons/play}}
  Foe: {tag: Enemy, position: [5, 0, 0]}
  Ally: {tag: Player, position: [0, 0, 5]}
  Box: {tag: Usable, position: [0, 0, -5]})");
    Open("Gap");
    Frames(3);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Navtexture[1]"), testing::HasSubstr("Navtexture[2]")));
}

}  // namespace
}  // namespace quarry
