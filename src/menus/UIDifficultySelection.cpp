/*
 * Fills and shows the popup that presents the next level's mission, and stores the difficulty
 * chosen in it. `Open` writes the texts and the weapon picture from `level` before it activates
 * the object, and `OnEnable` then applies the stored difficulty again. A press on a choice ends in
 * `SetMode`, which tells the difficulty manager, the button and the stored data. `Play` and
 * `Close` both hide the popup before they load a scene.
 */
#include "menus/UIDifficultySelection.h"

#include "core/Data.h"
#include "core/IndexUtility.h"
#include "core/ListenWhileEnabled.h"
#include "core/SceneManagement.h"
#include "core/UIManager.h"
#include "engine/content/RequiredAsset.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/DynamicDifficultyManager.h"
#include "level/TimeManager.h"
#include "menus/UIWeaponReward.h"
#include "menus/maps/LoadAdressables.h"
#include "menus/maps/MapLevels.h"

namespace quarry {

REFLECT(UIDifficultyButton, BASE(UIButton), CONFIGURED(image, toggle, unselected, selected),
        OPERATIONS(Select, Unselect, SetSpriteSelected, SetSpriteUnselected, ToggleValueChange));

void UIDifficultyButton::Select() {
    // The picture is set directly as well, so it is right even if the toggle was already on and
    // reports no change.
    toggle->SetOn(true);
    SetSpriteSelected();
}

void UIDifficultyButton::Unselect() {
    toggle->SetOn(false);
    SetSpriteUnselected();
}

void UIDifficultyButton::SetSpriteSelected() {
    image->sprite = selected;
}

void UIDifficultyButton::SetSpriteUnselected() {
    image->sprite = unselected;
}

void UIDifficultyButton::ToggleValueChange() {
    image->sprite = toggle->IsOn() ? selected : unselected;
}

REFLECT(StarHandleScript, CONFIGURED(m_StarIndex, m_GreyStar, m_GoldStar));

void StarHandleScript::OnEnable() {
    const auto chosen = DynamicDifficultyManager::Instance()->GetDifficultyHighlight();
    // A star with index 1 is gold for a highlight of 1 or 2 and grey for 0.
    Get<Image>()->sprite = static_cast<int>(chosen) >= m_StarIndex ? m_GoldStar : m_GreyStar;
}

REFLECT(UIDifficultySelection, BASE(ClosablePopup),
        CONFIGURED(title, content1, content2, imageWeapon, playButton, closeButton, difficultyButton, weaponReward),
        STATE(level),
        OPERATIONS(Open, SetMode, Play, Close, SetTitle, SetContent1, SetContent2, SetWeaponSprite,
                   SetDifficultyButtons));

void UIDifficultySelection::OnCreate() {
    ListenWhileEnabled(playButton->up, this, &UIDifficultySelection::Play);
    ListenWhileEnabled(closeButton->up, this, &UIDifficultySelection::Close);
}

void UIDifficultySelection::OnEnable() {
    ClosablePopup::OnEnable();
    // Runs at each opening, so the button shown as chosen matches the stored difficulty.
    SetMode(Data::DifficultySelected());
}

void UIDifficultySelection::SetDifficultyButtons() {
    for (int mode = 0; mode < std::ssize(difficultyButton); ++mode) {
        // `mode` is captured by value because the listener outlives the loop. The button's place
        // in the array is the mode it sets.
        difficultyButton[mode]->up.Listen(this, [this, mode] { SetMode(mode); });
    }
}

void UIDifficultySelection::SetMode(int mode) {
    DynamicDifficultyManager::Instance()->DifficultySelected(mode);
    // The clamp is for the button lookup, so that a stored mode beyond the three buttons does not
    // index past the array.
    difficultyButton[IndexUtility::Clamp(difficultyButton, mode)]->Select();
    Data::DifficultySelected(mode);
}

void UIDifficultySelection::Open() {
    // Levels count from 1 and indices from 0, so the current number is the next level's index. In
    // level 3 `level` is 3, the title says "Level 4", and `Play` loads level 4. The setters below
    // read it, so it comes first.
    level = SceneManagement::LevelNumber();
    SetTitle();
    SetContent1();
    SetContent2();
    SetWeaponSprite();
    object().SetActive(true);
}

void UIDifficultySelection::SetTitle() {
    title->text = fmt::format("Level {}", level + 1);
}

void UIDifficultySelection::SetContent1() {
    content1->text = fmt::format("Mission: Defeat {}  enemies", TimeManager::Enemies(level));
}

void UIDifficultySelection::SetContent2() {
    content2->text = Data::WeaponUnlocked(Required(weaponReward).GetElement(level).id)
                         ? "You have already unlocked the permanent weapon"
                         : fmt::format("Finish mission within {} and get this permanent weapon",
                                       TimeManager::FormatTimeRequire(level));
}

void UIDifficultySelection::SetWeaponSprite() {
    imageWeapon->sprite = Required(weaponReward).GetSprite(level);
}

void UIDifficultySelection::Play() {
    object().SetActive(false);
    if (const int next = level + 1; next <= kLevelsPerMap) {
        UIManager::LoadScene(LevelScene(next));
    } else {
        // Levels beyond the first map come from delivered content instead of a scene loaded by
        // name.
        LoadAdressables::Instance()->LoadDLCLevel(next);
    }
}

void UIDifficultySelection::Close() {
    object().SetActive(false);
    UIManager::LoadScene(SceneName::kLevelSelect);
}

REFLECT(NextMissionButton, OPERATIONS(Open));

void NextMissionButton::OnStart() {
    // `IsLevel` is tested first, so the level number is asked for inside a level only.
    if (!SceneManagement::IsLevel() || SceneManagement::LevelNumber() % kLevelsPerMap == 0) object().SetActive(false);
}

void NextMissionButton::Open() {
    UIManager::Instance()->difficultySelection->Open();
}

}  // namespace quarry
