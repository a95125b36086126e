/*
 * Fills a map's mission panel for one level and hides its controls when that level is locked.
 * `SetInfo` stores the level first, because `Index` derives from it the position used for the
 * name, enemies, target time and reward.
 */
#include "menus/maps/LevelInfoManager.h"

#include "engine/content/RequiredAsset.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/UIWeaponReward.h"
#include "menus/maps/MapLevels.h"

namespace quarry {

REFLECT(LevelInfoManager,
        CONFIGURED(levelsNameList, weaponReward, levelNameTxt, missionDescriptionTxt, permanentWeaponTxt,
                   permanentWeaponImg, difficulty, nextBtn),
        STATE(isSecondScreen, isThirdScreen, level), OPERATIONS(SetInfo, SetPermanentWeaponImage, HideWhenLocked));

int LevelInfoManager::Index() const {
    // `GlobalLevel` counts from 1 across the maps, the lists from 0.
    return GlobalLevel(level, isSecondScreen, isThirdScreen) - 1;
}

void LevelInfoManager::SetInfo(int shownLevel, bool isLocked) {
    // Without a `TimeManager` the panel stays as it was.
    if (!TimeManager::Instance()) return Log::Info("<Color=blue>You need to run from menu level</Color>");

    level = shownLevel;
    levelNameTxt->text = levelsNameList.at(Index());
    missionDescriptionTxt->text = fmt::format("Defeat {} enemies", TimeManager::Enemies(Index()));
    permanentWeaponTxt->text = fmt::format("Finish the mission within {} minutes and get this permanent weapon.",
                                           TimeManager::FormatTimeRequire(Index()));
    SetPermanentWeaponImage();
    // Comes after the name is set, since it replaces the name of a locked level. The name is built
    // from the list again, so repeated calls do not pile up " - Locked".
    HideWhenLocked(isLocked);
}

void LevelInfoManager::SetPermanentWeaponImage() {
    permanentWeaponImg->sprite = Required(weaponReward).GetSprite(Index());
}

void LevelInfoManager::HideWhenLocked(bool isLocked) {
    difficulty->SetActive(!isLocked);
    nextBtn->SetActive(!isLocked);
    if (isLocked) levelNameTxt->text = levelsNameList.at(Index()) + " - Locked";
}

}  // namespace quarry
