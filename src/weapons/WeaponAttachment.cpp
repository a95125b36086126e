/*
 * Shows, stores and restores the upgrade parts of a weapon model. Each change runs in one order:
 * the flags of a part first, then storage, then the scene objects. Visibility is settled from the
 * changed part downwards, because a lower level of the same type gives way only to a higher one
 * that is on and already active.
 */
#include "weapons/WeaponAttachment.h"

#include "core/Data.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(WeaponAttachment, CONFIGURED(_upgradeID, _type, unlocked, on, _gameObject));
REFLECT(WeaponAttachmentManager, CONFIGURED(id, attachment));

bool WeaponAttachment::activeSelf() const {
    return _gameObject && _gameObject->ActiveSelf();
}

void WeaponAttachment::SetActive(bool value) const {
    if (_gameObject) _gameObject->SetActive(value);
}

void WeaponAttachment::Set(bool bought, bool equipped) {
    unlocked = bought;
    on = equipped;
}

void WeaponAttachment::Save(WeaponID id) const {
    if (_upgradeID == WeaponUpgradeID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    Data::SaveAttachment(key, "unlocked", unlocked);
    Data::SaveAttachment(key, "on", on);
}

void WeaponAttachment::Load(WeaponID id) {
    // A part of no level keeps the flags it already has.
    if (_upgradeID == WeaponUpgradeID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    unlocked = Data::LoadAttachment(key, "unlocked");
    on = Data::LoadAttachment(key, "on");
}

void WeaponAttachmentManager::Save() const {
    for (const WeaponAttachment& part : attachment) part.Save(id);
}

void WeaponAttachmentManager::Load() {
    for (WeaponAttachment& part : attachment) part.Load(id);
}

// With levels 1 and 2 of one type both bought and on, and listed in that order, level 1 may show
// at first; showing level 2 then hides it again.
void WeaponAttachmentManager::Initialize() {
    Load();
    for (const WeaponAttachment& part : attachment) {
        if (part.unlocked) Show(part);
    }
}

void WeaponAttachmentManager::SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) {
    for (WeaponAttachment& part : attachment) {
        if (!part.Is(upgradeID)) continue;
        // The flags must be set before Show, which reads `on` from the part itself.
        part.Set(unlocked, on);
        part.Save(id);
        if (unlocked) Show(part);
    }
}

void WeaponAttachmentManager::Show(const WeaponAttachment& part) const {
    // The part itself goes first, since the lower ones then look at whether it is active.
    ShowUnlessOutranked(part);
    ActivePreviousOfType(part.upgradeID(), part.type());
}

void WeaponAttachmentManager::ShowUnlessOutranked(const WeaponAttachment& part) const {
    part.SetActive(part.on && !GreaterActiveOfType(part.upgradeID(), part.type()));
}

void WeaponAttachmentManager::ActivePreviousOfType(WeaponUpgradeID level, WeaponAttachType type) const {
    // From the top down, since whether a level shows depends on those above it.
    for (int lower = static_cast<int>(level) - 1; lower >= 0; --lower) {
        for (const WeaponAttachment* part : Get(static_cast<WeaponUpgradeID>(lower))) {
            if (part->Is(type)) ShowUnlessOutranked(*part);
        }
    }
}

// Asks the scene object as well as the flag, so a higher part that is on but has no object does
// not hide the lower ones.
bool WeaponAttachmentManager::GreaterActiveOfType(WeaponUpgradeID level, WeaponAttachType type) const {
    return std::ranges::any_of(attachment, [&](const WeaponAttachment& part) {
        return part.Is(type) && part.upgradeID() > level && part.on && part.activeSelf();
    });
}

}  // namespace quarry
