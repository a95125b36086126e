/*
 * Builds one weapon's model for the shop and keeps its lock in step with the save. `OnCreate` must
 * run first, since the other methods use the template, attachments and renderers that it sets up.
 * Ownership is copied from the save into `unlocked_`, which changes only in `Load`, so a new state
 * is stored first and then read back.
 */
#include "menus/shop/UIWeapon.h"

#include "core/Data.h"
#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/PlayerWeaponSettings.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponDisplay.h"

namespace quarry {

REFLECT(UIWeapon, CONFIGURED(id, mount, length, locked, lockedIcon), STATE(Unlocked),
        OPERATIONS(Load, Set, ActiveLock, SetAttachment));

void UIWeapon::OnCreate() {
    weapon_ = (*PlayerWeaponSettings::Default())[id];
    attachmentManager_ = CopyWeaponModel(*weapon_, *mount, length).attachments;
    attachmentManager_.Initialize();
    // This comes after the model is built, as the list is not renewed later. Inactive renderers
    // are included so that hidden ones get the materials too.
    renderer_ = object().GetAllInChildren<Renderer>(Include::Inactive);
    ActiveLock();
}

const AssetPtr<WeaponStats>& UIWeapon::stats() const {
    return weapon_->stats;
}

void UIWeapon::Set(bool unlocked) {
    Data::WeaponUnlocked(id, unlocked);
    ActiveLock();
}

void UIWeapon::Load() {
    // A weapon carried from the start counts as owned, whatever `Set` has stored.
    unlocked_ = weapon_->startedWeapon || Data::WeaponUnlocked(id);
}

void UIWeapon::ActiveLock() {
    Load();
    locked->object().SetActive(!unlocked_);
    lockedIcon->object().SetActive(!unlocked_);
}

void UIWeapon::SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) {
    attachmentManager_.SetAttachment(upgradeID, unlocked, on);
}

void UIWeapon::SetMaterial(const AssetPtr<Material>& material) {
    if (!material) return;  // the screen names none: the model keeps its own
    // A material named "RowTransparent" gives the sprites an alpha of 0.5, and one named
    // "RowDiffuse" gives 1.
    const Color lockColor{1, 1, 1, Contains(material->name, "Transparent") ? 0.5f : 1};
    for (const Handle<Renderer>& renderer : renderer_) {
        if (const auto sprite = renderer.As<SpriteRenderer>()) {
            sprite->color = lockColor;
        } else {
            renderer->SetSharedMaterial(material);
        }
    }
}

}  // namespace quarry
