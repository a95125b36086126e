/*
 * Finds a level's reward weapon in the settings' `unlockables`, then the pictures that belong to
 * its id.
 */
#include "menus/UIWeaponReward.h"

#include <algorithm>

#include "core/Data.h"
#include "core/IndexUtility.h"
#include "engine/content/RequiredAsset.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "weapons/PlayerWeaponSettings.h"

namespace quarry {

REFLECT(UIWeaponReward::Element, CONFIGURED(id, sprUnlock, sprLock));
REFLECT(UIWeaponReward, CONFIGURED(settings, element));

UIWeaponReward::Element UIWeaponReward::GetElement(int level) const {
    // A level outside the list gets a default element: `Unarmed`, with no pictures. A weapon
    // without an entry ends the same way below.
    if (IndexUtility::OutOfBounds(Required(settings).unlockables, level)) return {};
    const auto found = std::ranges::find(element, Required(settings).unlockables[level], &Element::id);
    return found == element.end() ? Element() : *found;
}

AssetPtr<Picture> UIWeaponReward::GetSprite(int level) const {
    const Element pictures = GetElement(level);
    return Data::WeaponUnlocked(pictures.id) ? pictures.sprUnlock : pictures.sprLock;
}

void UIWeaponReward::SetWeaponsID(const std::vector<WeaponID>& ids) {
    // The shorter list sets the end; elements beyond it keep their ids.
    for (std::size_t i = 0; i < std::min(ids.size(), element.size()); ++i) element[i].id = ids[i];
}

}  // namespace quarry
