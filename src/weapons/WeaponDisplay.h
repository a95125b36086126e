#pragma once

#include "engine/scene/Behaviour.h"
#include "weapons/WeaponAttachment.h"

namespace quarry {

class Weapon;

/// A copy of a weapon's model without the hands, and the upgrade parts of that copy.
struct WeaponModel {
    Handle<Object> object;
    /// Not yet initialised: no part shows.
    WeaponAttachmentManager attachments;
};

/// Copies the model of a weapon template to below `parent`: centred on it, on its layer, pointing along its z axis,
/// and `length` long on its longest side.
WeaponModel CopyWeaponModel(const Weapon& weapon, Transform& parent, float length);

/// Below a pickup: shows the weapon that the pickup is for, so that one template serves them all.
class WeaponDisplay : public Behaviour {
public:
    float length = 1;

private:
    void OnStart() override;
};

}  // namespace quarry
