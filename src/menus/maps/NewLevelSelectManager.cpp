/*
 * Turns stored progress into a map that can be played from. At the start, saved unlocks and stars
 * are read under game-wide numbers and applied to markers that are indexed within the map. From
 * then on `level` is the shared state: a marker or an arrow sets it, and the camera, the mission
 * panel, the lock test and the start all read it. Starting goes through a delayed routine that
 * loads a scene itself for the first map only; a later map's level is opened by `LoadExtraLevel`
 * through the loader.
 */
#include "menus/maps/NewLevelSelectManager.h"

#include "core/BlockCurrency.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/DynamicDifficultyManager.h"
#include "menus/maps/LevelInfoManager.h"
#include "menus/maps/LevelMarkers.h"
#include "menus/maps/LoadAdressables.h"
#include "services/LaunchController.h"
#include "services/LeaderboardUserDataManager.h"

namespace quarry {
namespace {

constexpr std::string_view kSelectedLevel = "selectedLevel";
/// The value of that parameter at which the camera shows the whole map.
constexpr int kWholeMap = 0;
// The start routine runs under this name so that `OpenErrorPopup` can stop it while it is still
// waiting.
constexpr std::string_view kStartRoutine = "WaitAndStartLevel";
constexpr float kSelectedButtonScale = 1.3f;
/// The leaderboard entry in the first slot of the second and third maps.
constexpr std::size_t kFirstEntryOfLaterMaps = 4;

// The button itself must have an `Image`; a child that is missing or has none is passed over.
void TintButton(Object& button, int tintedChildren, Color color) {
    button.Get<Image>()->color = color;
    for (int index = 0; index < tintedChildren; ++index) {
        const auto child = button.transform().Child(index);
        if (const auto image = child ? child->Get<Image>() : nullptr) image->color = color;
    }
}

}  // namespace

REFLECT(NewLevelSelectManager,
        CONFIGURED(isFirstLevelSelect, isSecondLevelSelect, isThirdLevelSelect, levelsInScene, platformsCollider,
                   unlockedAnimations, levelInfoManager, errorPopup, earnedCubes, cameraAnimator, missionInfoAnimator,
                   timeToStartNewAnimation, leaderboardData, UIScores, UIRanks, rankTrophyImgs, standardMedal,
                   goldenTrophy, silverTrophy, bronzeTrophy, starsSprites, semiTransparent, noTransparent, starsLevel1,
                   starsLevel2, starsLevel3, starsLevel4, starsLevel5, starsLevel6, difficultyButtons,
                   difficultyBtnSelectedColor),
        STATE(level, isSecondScreen, isThirdScreen, alreadyPlayShowInfo, selectedDifficulty),
        OPERATIONS(SetLevel, NextLevel, PreviousLevel, CloseInfoCanvas, SelectEasyMode, SelectMediumMode,
                   SelectHardMode, StartLevel, LoadExtraLevel, GetLeaderboardData, BackToMenu, ChangeLevelSelectScreen,
                   OpenErrorPopup, CloseErrorPopup));

void NewLevelSelectManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void NewLevelSelectManager::OnStart() {
    ShareMapFlags();
    // Writes the 0 only when the key is absent, so a finished game stays recorded.
    if (!Preferences::Has(StoredKey::kGameFinished)) Preferences::SetInt(StoredKey::kGameFinished, 0);
    ShowUnlockAnimation(UnlockStoredLevels());
    ShowStars();

    // Has to be read before `SelectMediumMode` tints the buttons, because every unselected button
    // is painted back to this colour.
    difficultyBtnNormalColor_ = difficultyButtons.front()->Get<Image>()->color;
    SelectMediumMode();
    earnedCubes->text = std::to_string(BlockCurrency::Balance());

    // The loader asks for the second map's levels by itself.
    if (const auto loader = LoadAdressables::Instance(); loader && isThirdLevelSelect) {
        loader->InitializeBundle(LoadAdressables::kThirdMapBundle);
    }
}

void NewLevelSelectManager::ShareMapFlags() {
    levelInfoManager->isSecondScreen = isSecondLevelSelect;
    levelInfoManager->isThirdScreen = isThirdLevelSelect;
    for (const auto& marker : levelsInScene) {
        marker->isSecondScreen = isSecondLevelSelect;
        marker->isThirdScreen = isThirdLevelSelect;
    }
}

// Storage goes by the game-wide number and the markers by place: on the second map, level 3 is
// looked up as 9 and unlocks entry 2. A level that isn't open is skipped without ending the
// search, so the result is the highest open one even if there are gaps before it.
int NewLevelSelectManager::UnlockStoredLevels() {
    int newest = 0;
    for (int mapLevel = 1; mapLevel <= kLevelsPerMap; ++mapLevel) {
        if (Preferences::GetInt(StoredKey::LevelUnlocked(Global(mapLevel))) != 1) continue;
        levelsInScene[mapLevel - 1]->UnlockLevel();
        newest = mapLevel;
    }
    Log::Info("LastUnlockedLevel {}, GameFinished {}, CorrectLevelUnlocked {}", newest > 0 ? Global(newest) : 0,
              Preferences::GetInt(StoredKey::kGameFinished), newest);
    return newest;
}

// `nextUnlockedLevel` decides only whether this map shows an animation; `newestLevel` decides
// which. With 9 announced, the second map (7 to 12) goes on and the other two return. Raising the
// value to at least 1 lets a launch with nothing announced count as the first map's.
void NewLevelSelectManager::ShowUnlockAnimation(int newestLevel) {
    const int announced = std::max(LaunchController::Instance()->nextUnlockedLevel, 1);
    if (announced < Global(1) || announced > Global(kLevelsPerMap)) return;

    if (newestLevel > 0) return unlockedAnimations[newestLevel - 1]->SetActive(true);
    Log::Info("{}", isFirstLevelSelect ? "First screen first time" : "Second or thrird screen not reach yet");
    // With no level open yet, the first map still points at its first level, while a later map
    // makes sure that animation is off.
    unlockedAnimations.front()->SetActive(isFirstLevelSelect);
}

void NewLevelSelectManager::ShowStars() {
    const std::array rows{&starsLevel1, &starsLevel2, &starsLevel3, &starsLevel4, &starsLevel5, &starsLevel6};
    for (int mapLevel = 1; mapLevel <= kLevelsPerMap; ++mapLevel) {
        const Stars& row = *rows[mapLevel - 1];
        const int stored = Preferences::GetInt(StoredKey::LevelStars(Global(mapLevel)));
        // A count above the number of images is treated as none rather than cut down: 4 stored for
        // a row of three shows no stars won.
        const int won = stored <= std::ssize(row) ? stored : 0;
        for (int star = 0; star < std::ssize(row); ++star) {
            row[star]->sprite = starsSprites.at(1);
            // The picture is the same either way, so the opacity alone tells a won star from a
            // missing one.
            row[star]->color = star < won ? noTransparent : semiTransparent;
        }
    }
}

void NewLevelSelectManager::GetLeaderboardData() {
    Log::Info("Getting leaderboard data to the UI");
    // On the second map, slot 1 reads entry 5. The lists must therefore reach four entries beyond
    // the number of slots there.
    const std::size_t firstEntry = isSecondLevelSelect || isThirdLevelSelect ? kFirstEntryOfLaterMaps : 0;
    for (std::size_t slot = 0; slot < UIScores.size(); ++slot) {
        const std::string& rank = leaderboardData->ranks.at(firstEntry + slot);
        UIScores[slot]->text = leaderboardData->scores.at(firstEntry + slot);
        UIRanks.at(slot)->text = rank;
        // Hides the whole slot through the labels' parent when the rank is empty or "0".
        UIRanks[slot]->transform().Parent()->object().SetActive(!rank.empty() && rank != "0");
        ShowTrophy(slot, rank);
    }
}

// Ranks are compared as text, and only the first three swap the standard medal for a trophy. Any
// other rank leaves the slot's pictures as they are.
void NewLevelSelectManager::ShowTrophy(std::size_t slot, std::string_view rank) {
    const auto trophy = rank == "1" ? goldenTrophy : rank == "2" ? silverTrophy : rank == "3" ? bronzeTrophy : nullptr;
    if (!trophy) return;
    rankTrophyImgs.at(slot)->sprite = trophy;
    rankTrophyImgs[slot]->object().SetActive(true);
    standardMedal.at(slot)->SetActive(false);
}

// The marker's state is true while it is locked. `level` must be from 1 to 6, or `at` throws.
bool NewLevelSelectManager::IsLocked() const {
    return levelsInScene.at(level - 1)->GetState();
}

// `level` is set before `ShowLevel`, which reads it. The two flags are kept for
// `WaitAndStartLevel`, which uses them to tell an extra level from a built-in one.
void NewLevelSelectManager::SetLevel(int chosenLevel, bool secondScreen, bool thirdScreen) {
    level = chosenLevel;
    ShowLevel();
    isSecondScreen = secondScreen;
    isThirdScreen = thirdScreen;

    // If the panel is already open, only its contents and the camera change; a second trigger
    // would be left pending.
    if (std::exchange(alreadyPlayShowInfo, true)) return;
    missionInfoAnimator->SetTrigger("showInfo");
    SetMarkersTappable(false);
}

void NewLevelSelectManager::ShowLevel() {
    cameraAnimator->SetInteger(kSelectedLevel, level);
    levelInfoManager->SetInfo(level, IsLocked());
}

void NewLevelSelectManager::StepLevel(int step) {
    cameraAnimator->SetInteger(kSelectedLevel, kWholeMap);
    // Wraps at both ends: from 1 back gives (0 - 1 + 6) % 6 + 1 = 6, and from 6 on gives (5 + 1 +
    // 6) % 6 + 1 = 1. Adding the 6 matters going back, since `%` keeps a negative sign in C++.
    level = (level - 1 + step + kLevelsPerMap) % kLevelsPerMap + 1;
    // `level` has already changed, but the panel and the camera follow only after the wait.
    Start("StartNewAnimation", StartNewAnimation());
}

Routine NewLevelSelectManager::StartNewAnimation() {
    co_await WaitForSeconds(timeToStartNewAnimation);
    // The panel may have been closed during the wait; going on would pull the camera away from the
    // whole map.
    if (!alreadyPlayShowInfo) co_return;
    ShowLevel();
    SelectMediumMode();
}

void NewLevelSelectManager::CloseInfoCanvas() {
    // A second press on the departing panel would leave a trigger behind that shuts the next one.
    if (std::exchange(alreadyPlayShowInfo, false)) missionInfoAnimator->SetTrigger("hideInfo");
    // From here on the steps also run when the panel was already closed, so the map always ends up
    // whole, tappable and back on medium.
    cameraAnimator->SetInteger(kSelectedLevel, kWholeMap);
    SetMarkersTappable(true);
    SelectMediumMode();
}

void NewLevelSelectManager::SetMarkersTappable(bool tappable) {
    for (const auto& collider : platformsCollider) collider->SetEnabled(tappable);
}

void NewLevelSelectManager::SelectDifficulty(int difficulty) {
    selectedDifficulty = difficulty;
    for (int index = 0; index < std::ssize(difficultyButtons); ++index) {
        Object& button = *difficultyButtons[index];
        const bool selected = index == difficulty;
        button.transform().SetLocalScale(Vec3(selected ? kSelectedButtonScale : 1));
        // The index doubles as the number of children to tint: 0 for easy, 1 for medium, 2 for
        // hard.
        TintButton(button, index, selected ? difficultyBtnSelectedColor : difficultyBtnNormalColor_);
    }
}

void NewLevelSelectManager::StartLevel() {
    // After an arrow, the panel still shows the last level's button for a moment.
    if (IsLocked()) return;

    Log::Info("Starting Level...");
    Log::Info("missionInfo...");
    missionInfoAnimator->SetTrigger("finishInfo");

    Log::Info("DinamicDifficultyManager...");
    // Handed over before the routine starts, so the choice is in place when the level loads.
    // Without the manager the level still starts.
    if (const auto difficulty = DynamicDifficultyManager::Instance()) {
        difficulty->DifficultySelected(selectedDifficulty);
    } else {
        Log::Info("DinamicDifficultyManager...not found");
    }

    Log::Info("WaitAndStartLevel...");
    // The level is passed by value, so an arrow pressed during the wait can't change which one is
    // loaded.
    Start(kStartRoutine, WaitAndStartLevel(level));
}

// Without the shell nothing is loaded here. With it, the canvases are switched for both kinds of
// level, but an extra level's scene is left to `LoadExtraLevel`.
Routine NewLevelSelectManager::WaitAndStartLevel(int startedLevel) {
    co_await WaitForSeconds(1);
    Log::Info("Level to be loaded: {}", startedLevel);

    const bool extraLevel = isSecondScreen || isThirdScreen;
    const auto shell = UIManager::Instance();
    if (!shell) {
        Log::Info("UIManager not found, {} screen", extraLevel ? "second" : "first");
        co_return;
    }

    // Within the first map the local and the game-wide numbers agree, so `startedLevel` names the
    // scene directly: 3 gives "Level3".
    if (!extraLevel) UIManager::LoadScene(LevelScene(startedLevel));
    if (!isThirdScreen) Log::Info("Loading level {}", startedLevel);
    shell->m_GamePlayCanvas->SetActive(true);
    shell->m_MenuCanvas->SetActive(false);
}

void NewLevelSelectManager::LoadExtraLevel() {
    // The loader expects the game-wide number: level 2 of the third map is passed as 14.
    if (!IsLocked()) LoadAdressables::Instance()->LoadDLCLevel(Global(level));
}

void NewLevelSelectManager::BackToMenu() {
    SceneManagement::Load(SceneName::kMenu);
}

void NewLevelSelectManager::ChangeLevelSelectScreen(int screen) {
    using namespace SceneName;
    // Any number other than 0 and 1 opens the third map.
    SceneManagement::Load(screen == 0 ? kLevelSelect : screen == 1 ? kLevelSelect1 : kLevelSelect2);
}

void NewLevelSelectManager::OpenErrorPopup() {
    Stop(kStartRoutine);  // or it would bring up the HUD, which captures the mouse
    errorPopup->SetActive(true);
}

void NewLevelSelectManager::CloseErrorPopup() {
    errorPopup->SetActive(false);
    SceneManagement::Load(SceneManagement::Name());
}

}  // namespace quarry
