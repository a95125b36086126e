#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "weapons/WeaponAttachment.h"

namespace quarry {

class Material;
class Renderer;
class SpriteRenderer;
class Weapon;
class WeaponStats;

/// One weapon of the shop's carousel. It takes its model, parts and prices from the weapon's template.
class UIWeapon : public Behaviour, public IWeaponAttachment {
public:
    WeaponID id = WeaponID::Unarmed;
    /// The model goes below this, `length` long on its longest side.
    Handle<Transform> mount;
    float length = 3;
    /// Both show while the weapon is not owned.
    Handle<SpriteRenderer> locked;
    Handle<SpriteRenderer> lockedIcon;

    /// Bought, won, or carried from the start.
    bool Unlocked() const { return unlocked_; }
    const AssetPtr<WeaponStats>& stats() const;
    const WeaponAttachmentManager& AttachmentManager() const { return attachmentManager_; }

    /// Reads whether it is owned.
    void Load();
    /// Stores whether it is owned.
    void Set(bool unlocked);
    /// Loads, and shows the lock accordingly.
    void ActiveLock();
    void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) override;

    void SetActive(bool value) { object().SetActive(value); }
    /// The lock keeps its own material, and turns half clear with one that has "Transparent" in its name.
    void SetMaterial(const AssetPtr<Material>& material);

private:
    void OnCreate() override;

    Handle<Weapon> weapon_;
    bool unlocked_ = false;
    WeaponAttachmentManager attachmentManager_;
    std::vector<Handle<Renderer>> renderer_;
};

}  // namespace quarry
