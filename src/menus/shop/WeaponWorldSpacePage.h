#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Material;
class UISwipe;
class UIWeapon;

/// The shop's carousel: of the weapons below it, it shows the selected one between its two neighbours.
class WeaponWorldSpacePage : public Behaviour {
public:
    int selectedWeaponIndex = 0;
    /// Seconds that a scrolling weapon takes for one unit.
    float scrollTime = 0.05f;
    /// The neighbours stand x to either side of the middle, y above it, and at -z.
    Vec3 spacing{4, 0, 0};
    /// For the selected weapon, and for the others.
    AssetPtr<Material> diffuse;
    AssetPtr<Material> transparent;
    Handle<UISwipe> swipe;

    /// From left to right, which is the order of its children.
    std::vector<Handle<UIWeapon>> weapon;
    bool scrolling = false;
    Event<UIWeapon&> onWeaponSelected;

    int Count() const { return static_cast<int>(weapon.size()); }
    Handle<UIWeapon> Selected() const { return weapon.at(selectedWeaponIndex); }

    /// Lays the row out around the selection, and announces it.
    void Set();
    /// The row slides that way by one weapon, unless it is sliding already or ends there.
    void ScrollLeft() { StartScroll(1); }
    void ScrollRight() { StartScroll(-1); }
    /// The selection jumps that way.
    void MoveLeft() { Jump(-1); }
    void MoveRight() { Jump(1); }

private:
    void OnCreate() override;
    void OnStart() override;

    /// Offsets count places to the right of the selection. Empty beyond either end.
    Handle<UIWeapon> WeaponAt(int offset) const;
    Vec3 Slot(int offset) const;
    void Show(int offset) const;
    void SetDiffuse(UIWeapon& model) const;
    void SetTransparent(UIWeapon& model) const;

    void Jump(int step);
    void StartScroll(int step);
    Routine Scroll(int step);
    void Move(int offset, Vec3 target) const;
};

}  // namespace quarry
