#pragma once

#include <array>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "level/TimeManager.h"

namespace quarry {

class Image;
class Text;
class UIWeaponReward;

/// A map's mission panel: a level's name, its enemies, and the weapon that beating its target time wins.
class LevelInfoManager : public Behaviour {
public:
    std::array<std::string, TimeManager::kLevelCount> levelsNameList;
    AssetPtr<UIWeaponReward> weaponReward;

    Handle<Text> levelNameTxt;
    Handle<Text> missionDescriptionTxt;
    Handle<Text> permanentWeaponTxt;
    Handle<Image> permanentWeaponImg;
    /// A locked level shows neither.
    Handle<Object> difficulty;
    Handle<Object> nextBtn;

    bool isSecondScreen = false;
    bool isThirdScreen = false;
    /// Within the map.
    int level = 1;

    void SetInfo(int shownLevel, bool isLocked);
    void SetPermanentWeaponImage();
    void HideWhenLocked(bool isLocked);

private:
    int Index() const;
};

}  // namespace quarry
