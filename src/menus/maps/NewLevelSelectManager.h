#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "menus/maps/MapLevels.h"

namespace quarry {

class Animator;
class BoxCollider;
class Image;
class LeaderboardUserDataManager;
class LevelInfoManager;
class LevelSelected;
class Picture;
class Text;

/// Runs one of the three level-select maps: shows the stored progress, opens the mission panel on a level, takes the
/// choice of difficulty and starts the level. Its levels are numbered within the map, from 1 to 6.
class NewLevelSelectManager : public Behaviour {
public:
    using Stars = std::vector<Handle<Image>>;

    bool isFirstLevelSelect = false;
    bool isSecondLevelSelect = false;
    bool isThirdLevelSelect = false;

    std::array<Handle<LevelSelected>, kLevelsPerMap> levelsInScene;
    /// The markers' tap areas, which are off while the mission panel is open.
    std::vector<Handle<BoxCollider>> platformsCollider;
    /// The one of the newest open level shows.
    std::array<Handle<Object>, kLevelsPerMap> unlockedAnimations;
    Handle<LevelInfoManager> levelInfoManager;
    Handle<Object> errorPopup;
    Handle<Text> earnedCubes;

    Handle<Animator> cameraAnimator;
    Handle<Animator> missionInfoAnimator;
    /// Seconds for which an arrow lets the camera draw back before it moves on.
    float timeToStartNewAnimation = 0;

    /// The four lists go by slot. A slot's labels share a parent, which shows once the player has a rank there.
    Handle<LeaderboardUserDataManager> leaderboardData;
    std::vector<Handle<Text>> UIScores;
    std::vector<Handle<Text>> UIRanks;
    std::vector<Handle<Image>> rankTrophyImgs;
    std::vector<Handle<Object>> standardMedal;
    AssetPtr<Picture> goldenTrophy;
    AssetPtr<Picture> silverTrophy;
    AssetPtr<Picture> bronzeTrophy;

    /// Entry 1 serves for every star.
    std::vector<AssetPtr<Picture>> starsSprites;
    Color semiTransparent{1, 1, 1, 125 / 255.f};
    Color noTransparent = kWhite;
    Stars starsLevel1, starsLevel2, starsLevel3, starsLevel4, starsLevel5, starsLevel6;

    /// Easy, medium and hard. The first child of the second, and the first two of the third, are tinted with them.
    std::array<Handle<Object>, 3> difficultyButtons;
    Color difficultyBtnSelectedColor = kWhite;

    /// The level that the mission panel shows.
    int level = 1;
    /// The map of the marker that was chosen last.
    bool isSecondScreen = false;
    bool isThirdScreen = false;
    /// The mission panel is open.
    bool alreadyPlayShowInfo = false;
    int selectedDifficulty = 0;

    static Handle<NewLevelSelectManager> Instance() { return instance_; }

    void SetLevel(int chosenLevel, bool secondScreen, bool thirdScreen);
    void NextLevel() { StepLevel(1); }
    void PreviousLevel() { StepLevel(-1); }
    void CloseInfoCanvas();

    void SelectEasyMode() { SelectDifficulty(0); }
    void SelectMediumMode() { SelectDifficulty(1); }
    void SelectHardMode() { SelectDifficulty(2); }

    /// Neither starts a locked level. The start button of the second and third maps calls both.
    void StartLevel();
    void LoadExtraLevel();

    /// Copies the ranks and scores that have arrived so far.
    void GetLeaderboardData();

    void BackToMenu();
    void ChangeLevelSelectScreen(int screen);
    void OpenErrorPopup();
    /// Opens the map anew, which also asks for its levels again.
    void CloseErrorPopup();

private:
    void OnCreate() override;
    void OnStart() override;

    int Global(int mapLevel) const { return GlobalLevel(mapLevel, isSecondLevelSelect, isThirdLevelSelect); }
    bool IsLocked() const;

    void ShareMapFlags();
    /// Returns the newest of them, or 0.
    int UnlockStoredLevels();
    void ShowUnlockAnimation(int newestLevel);
    void ShowStars();
    void ShowTrophy(std::size_t slot, std::string_view rank);

    void ShowLevel();
    void StepLevel(int step);
    void SetMarkersTappable(bool tappable);
    void SelectDifficulty(int difficulty);

    Routine StartNewAnimation();
    Routine WaitAndStartLevel(int startedLevel);

    static inline Handle<NewLevelSelectManager> instance_;

    Color difficultyBtnNormalColor_ = kWhite;
};

}  // namespace quarry
