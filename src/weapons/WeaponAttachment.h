#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "weapons/WeaponID.h"

namespace quarry {

class Object;

/// A visible part that an upgrade adds to a weapon model, and whether it is bought and equipped.
struct WeaponAttachment {
    WeaponUpgradeID _upgradeID = WeaponUpgradeID::None;
    WeaponAttachType _type = WeaponAttachType::None;
    /// Bought.
    bool unlocked = false;
    /// Equipped.
    bool on = false;
    Handle<Object> _gameObject;

    WeaponUpgradeID upgradeID() const { return _upgradeID; }
    WeaponAttachType type() const { return _type; }
    const Handle<Object>& gameObject() const { return _gameObject; }
    bool activeSelf() const;
    void SetActive(bool value) const;

    /// The two flags, under the keys of that weapon. A part of no upgrade level is never stored.
    void Save(WeaponID id) const;
    void Load(WeaponID id);
};

/// The parts of one weapon model. Of each type it shows the highest level that is bought and equipped.
/// The pointers that it returns are into `attachment`.
struct WeaponAttachmentManager {
    WeaponID id = WeaponID::Unarmed;
    std::vector<WeaponAttachment> attachment;

    /// Reads the stored flags and shows the parts accordingly; those not bought stay as the model has them.
    void Initialize();
    /// Sets, stores and shows every part of that level.
    void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on);

    /// The first part of that level; null when there is none.
    const WeaponAttachment* GetFirst(WeaponUpgradeID upgradeID) const;
    /// The same among those that are bought and equipped.
    const WeaponAttachment* GetFirstEnable(WeaponUpgradeID upgradeID) const;

private:
    void Show(const WeaponAttachment& part) const;
    bool GreaterActiveOfType(WeaponUpgradeID level, WeaponAttachType type) const;
};

/// A weapon model that takes changes to its parts.
class IWeaponAttachment {
public:
    virtual void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) = 0;

protected:
    ~IWeaponAttachment() = default;
};

}  // namespace quarry
