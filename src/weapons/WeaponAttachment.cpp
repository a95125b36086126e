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

void WeaponAttachment::Save(WeaponID id) const {
    if (_upgradeID == WeaponUpgradeID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    Data::SaveAttachment(key, "unlocked", unlocked);
    Data::SaveAttachment(key, "on", on);
}

void WeaponAttachment::Load(WeaponID id) {
    if (_upgradeID == WeaponUpgradeID::None) return;
    const std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    unlocked = Data::LoadAttachment(key, "unlocked");
    on = Data::LoadAttachment(key, "on");
}

void WeaponAttachmentManager::Initialize() {
    for (WeaponAttachment& part : attachment) part.Load(id);
    for (const WeaponAttachment& part : attachment) {
        if (part.unlocked) Show(part);
    }
}

void WeaponAttachmentManager::SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) {
    for (WeaponAttachment& part : attachment) {
        if (part.upgradeID() != upgradeID) continue;
        part.unlocked = unlocked;
        part.on = on;
        part.Save(id);
        if (unlocked) Show(part);
    }
}

const WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponUpgradeID upgradeID) const {
    const auto found = std::ranges::find(attachment, upgradeID, &WeaponAttachment::upgradeID);
    return found == attachment.end() ? nullptr : &*found;
}

const WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponUpgradeID upgradeID) const {
    for (const WeaponAttachment& part : attachment) {
        if (part.upgradeID() == upgradeID && part.unlocked && part.on) return &part;
    }
    return nullptr;
}

void WeaponAttachmentManager::Show(const WeaponAttachment& part) const {
    part.SetActive(part.on && !GreaterActiveOfType(part.upgradeID(), part.type()));

    // From the top down, since whether a level shows depends on those above it.
    for (int level = static_cast<int>(part.upgradeID()) - 1; level >= 0; --level) {
        for (const WeaponAttachment& lower : attachment) {
            if (lower.type() != part.type() || static_cast<int>(lower.upgradeID()) != level) continue;
            lower.SetActive(lower.on && !GreaterActiveOfType(lower.upgradeID(), lower.type()));
        }
    }
}

bool WeaponAttachmentManager::GreaterActiveOfType(WeaponUpgradeID level, WeaponAttachType type) const {
    return std::ranges::any_of(attachment, [&](const WeaponAttachment& part) {
        return part.type() == type && part.upgradeID() > level && part.on && part.activeSelf();
    });
}

}  // namespace quarry
