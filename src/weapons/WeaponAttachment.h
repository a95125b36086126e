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

    bool Is(WeaponUpgradeID level) const { return _upgradeID == level; }
    bool Is(WeaponAttachType kind) const { return _type == kind; }
    void Set(bool equipped) { on = equipped; }
    void Set(bool bought, bool equipped);

    /// The two flags, under the keys of that weapon. A part of no upgrade level is never stored.
    void Save(WeaponID id) const;
    void Load(WeaponID id);
};

/// The parts of one weapon model. Of each type it shows the highest level that is bought and equipped.
/// The pointers that it returns are into `attachment`.
struct WeaponAttachmentManager {
    WeaponID id = WeaponID::Unarmed;
    std::vector<WeaponAttachment> attachment;

    void Set(WeaponID weapon) { id = weapon; }
    void Save() const;
    void Load();
    /// Reads the stored flags and shows the parts accordingly; those not bought stay as the model has them.
    void Initialize();
    /// Sets, stores and shows every part of that level.
    void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on);

    const WeaponAttachment& Get(int index) const { return attachment.at(index); }
    /// The parts of one upgrade level, or of one type.
    template <class LevelOrType>
    std::vector<const WeaponAttachment*> Get(LevelOrType key) const {
        std::vector<const WeaponAttachment*> parts;
        for (const WeaponAttachment& part : attachment) {
            if (part.Is(key)) parts.push_back(&part);
        }
        return parts;
    }
    /// The first of them; null when there is none.
    template <class LevelOrType>
    const WeaponAttachment* GetFirst(LevelOrType key) const {
        const auto parts = Get(key);
        return parts.empty() ? nullptr : parts.front();
    }
    /// The same among those that are bought and equipped.
    template <class LevelOrType>
    const WeaponAttachment* GetFirstEnable(LevelOrType key) const {
        for (const WeaponAttachment* part : Get(key)) {
            if (part->unlocked && part->on) return part;
        }
        return nullptr;
    }

private:
    void Show(const WeaponAttachment& part) const;
    void ShowUnlessOutranked(const WeaponAttachment& part) const;
    void ActivePreviousOfType(WeaponUpgradeID level, WeaponAttachType type) const;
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
