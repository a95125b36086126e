/*
 * Builds a scaled copy of a weapon's display model and shows it below a pickup. The attachment
 * list is copied along with the model, and its handles are then moved from the template's objects
 * to the matching ones of the copy, so that showing a part never touches the template.
 */
#include "weapons/WeaponDisplay.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeaponSettings.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(WeaponDisplay, CONFIGURED(length));

namespace {

/// The object that stands below `copy` where `part` stands below `original`.
Handle<Transform> Counterpart(const Transform& part, const Transform& original, Transform& copy) {
    if (&part == &original) return copy;
    // Climbs to the root and comes back down by sibling index, so both trees need the same child
    // order, and `part` must stand at or below `original`.
    return Counterpart(*part.Parent(), original, copy)->Child(part.SiblingIndex());
}

}  // namespace

WeaponModel CopyWeaponModel(const Weapon& weapon, Transform& parent, float length) {
    WeaponModel model{Spawn(weapon.displayModel, parent), weapon.attachmentManager.value_or(WeaponAttachmentManager())};
    Transform& copy = model.object->transform();
    // Inactive objects are included, so that a part shown later is on the right layer too.
    for (const auto& part : model.object->GetAllInChildren<Transform>(Include::Inactive)) {
        part->object().SetLayer(parent.object().Layer());
    }

    const Bounds bounds = model.object->Get<MeshFilter>()->mesh->LocalBounds();
    // Sides of 0.5 in y and 2 in z with a length of 1 give a scale of 0.5.
    const float scale = length / std::max(bounds.Size().y, bounds.Size().z);
    copy.SetLocalScale(Vec3(scale));
    copy.SetLocalRotation({});
    // The centre is scaled too, because the position is in the parent's space: a centre at z 0.4
    // and a scale of 0.5 give z -0.2.
    copy.SetLocalPosition(-bounds.Center() * scale);

    model.attachments.Set(weapon.id);
    for (WeaponAttachment& part : model.attachments.attachment) {
        if (!part._gameObject) continue;
        part._gameObject = Counterpart(part._gameObject->transform(), weapon.displayModel->transform(), copy)->object();
    }
    return model;
}

void WeaponDisplay::OnStart() {
    const Handle<Weapon> weapon = (*PlayerWeaponSettings::Default())[GetInParents<InventoryPickup>()->weaponID];
    if (weapon && weapon->displayModel) CopyWeaponModel(*weapon, transform(), length);
}

}  // namespace quarry
