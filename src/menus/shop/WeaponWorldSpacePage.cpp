/*
 * Lays the shop's weapons out in a row and slides it on a swipe. Places are offsets from
 * `selectedWeaponIndex`, so the index must hold still while the row moves, and `scrolling` keeps
 * other moves out until then. `Set` rebuilds the row at once, for the start and for jumps, while
 * `Scroll` moves it over several frames and changes the index at the end. Both finish by raising
 * `onWeaponSelected`, which the shop's screen follows.
 */
#include "menus/shop/WeaponWorldSpacePage.h"

#include "core/IndexUtility.h"
#include "core/ListenWhileEnabled.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "menus/shop/UISwipe.h"
#include "menus/shop/UIWeapon.h"

namespace quarry {

REFLECT(WeaponWorldSpacePage, CONFIGURED(selectedWeaponIndex, scrollTime, spacing, diffuse, transparent, swipe),
        STATE(weapon, scrolling, Count, Selected), OPERATIONS(Set, ScrollLeft, ScrollRight, MoveLeft, MoveRight));

void WeaponWorldSpacePage::OnCreate() {
    weapon = object().GetAllInChildren<UIWeapon>();
    ListenWhileEnabled(swipe->onSwipeLeft, this, &WeaponWorldSpacePage::ScrollLeft);
    ListenWhileEnabled(swipe->onSwipeRight, this, &WeaponWorldSpacePage::ScrollRight);
}

void WeaponWorldSpacePage::OnStart() {
    Set();
}

Handle<UIWeapon> WeaponWorldSpacePage::WeaponAt(int offset) const {
    const int index = selectedWeaponIndex + offset;
    return IndexUtility::OutOfBounds(weapon, index) ? nullptr : weapon[index];
}

Vec3 WeaponWorldSpacePage::Slot(int offset) const {
    // With the default spacing, offset -1 stands at x = -4 and offset 2 at x = 8. Only the middle
    // is free of the shift in y and z.
    return offset == 0 ? Vec3(0) : Vec3(offset * spacing.x, spacing.y, -spacing.z);
}

void WeaponWorldSpacePage::Show(int offset) const {
    const auto model = WeaponAt(offset);
    if (!model) return;
    model->transform().SetLocalPosition(Slot(offset));
    model->SetActive(true);
}

void WeaponWorldSpacePage::SetDiffuse(UIWeapon& model) const {
    model.SetMaterial(diffuse);
}

void WeaponWorldSpacePage::SetTransparent(UIWeapon& model) const {
    model.SetMaterial(transparent);
}

void WeaponWorldSpacePage::Set() {
    // A jump past either end is brought back to the last weapon there. The row needs at least one
    // weapon, since `Selected` throws on an empty one.
    selectedWeaponIndex = IndexUtility::Clamp(weapon, selectedWeaponIndex);
    for (const auto& model : weapon) {
        model->ActiveLock();
        SetTransparent(*model);
        model->SetActive(false);
    }
    // This must follow the loop, which hands `transparent` to the selected weapon as well.
    SetDiffuse(*Selected());
    for (const int offset : {-1, 0, 1}) Show(offset);
    onWeaponSelected.Raise(*Selected());
}

void WeaponWorldSpacePage::Jump(int step) {
    if (scrolling) return;
    selectedWeaponIndex += step;
    Set();
}

void WeaponWorldSpacePage::StartScroll(int step) {
    // The second test also guarantees that `Scroll` has an incoming weapon to work with.
    if (!scrolling && WeaponAt(step)) Start(Scroll(step));
}

Routine WeaponWorldSpacePage::Scroll(int step) {
    scrolling = true;
    const Handle<UIWeapon> incoming = WeaponAt(step);
    SetDiffuse(*incoming);
    // The weapon two places on was hidden until now. It starts at the outer place and slides in as
    // the new neighbour.
    Show(2 * step);

    // No weapon has a longer way than the incoming one, so the others have arrived when it has.
    while (!Approximately(incoming->transform().LocalPosition(), Slot(0))) {
        // With weapon 3 selected and a step of 1, weapons 2, 3, 4 and 5 head for offsets -2, -1, 0
        // and 1. A step of -1 mirrors this.
        for (int place = -1; place <= 2; ++place) Move(place * step, Slot((place - 1) * step));
        co_await NextFrame();
    }

    // The index still names the old selection here, so `-step` is the neighbour that has slid out
    // of view.
    SetTransparent(*Selected());
    if (const auto outgoing = WeaponAt(-step)) outgoing->SetActive(false);
    selectedWeaponIndex += step;
    // Cleared before the event, so that a listener can start the next move.
    scrolling = false;
    onWeaponSelected.Raise(*Selected());
}

void WeaponWorldSpacePage::Move(int offset, Vec3 target) const {
    const auto model = WeaponAt(offset);
    if (!model) return;
    Transform& place = model->transform();
    // With a `scrollTime` of 0.05, a frame of 0.02 seconds moves a weapon by 0.4 units, so a
    // distance of 4 takes ten frames.
    place.SetLocalPosition(MoveTowards(place.LocalPosition(), target, Time::Delta() / scrollTime));
}

}  // namespace quarry
