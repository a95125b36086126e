#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "weapons/WeaponID.h"

namespace quarry {

class AudioClip;
class AudioSource;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeaponSettings;
class Weapon;

/// The player's inventory, on the holder that follows the camera. Its children are the weapons, and only the one in
/// hand is active. It registers in the `Locator`. The list never shrinks: a dropped weapon stays in it, locked.
class PlayerWeapons : public Behaviour {
public:
    AssetPtr<PlayerWeaponSettings> settings;
    Handle<Object> playerObj;
    /// Drawn when the last weapon that counts is dropped.
    WeaponID backupWeaponID = WeaponID::Machete;
    /// The carry limit. The weapons that the player owns for good come on top of the configured number.
    int maxWeapons = 10;
    AssetPtr<AudioClip> changesnd;
    Color waterMuzzleFlashColor = kWhite;

    /// In order of creation; the first is the bare hands.
    std::vector<Handle<Weapon>> weapons;
    Handle<Weapon> activeWeapon;
    WeaponID currentWeaponID = WeaponID::Unarmed;
    /// The carried weapons that count towards the limit.
    int totalWeapons = 0;
    /// A switch began at `switchTime` and is not over: nothing fires.
    bool switching = false;
    float switchTime = 0;
    /// The weapon began to sink or rise at `sprintSwitchTime` and is still on its way.
    bool sprintSwitching = false;
    float sprintSwitchTime = 0;

    /// For the first moments of a level, switches are instant and silent, and nothing reloads.
    static bool LevelHasSettled();

    int Count() const { return static_cast<int>(weapons.size()); }
    /// -1 before there is a weapon in hand.
    int CurrentWeaponIndex() const;
    const PlayerWeaponSettings& Settings() const { return *settings; }
    /// The weapon that each level awards, by level index.
    const std::vector<WeaponID>& UnlockableIDs() const;

    /// Empty when there is no such entry.
    Handle<Weapon> operator[](int index) const;
    Handle<Weapon> operator[](WeaponID id) const;
    bool WeaponExists(WeaponID id) const { return bool((*this)[id]); }
    /// A level awards it, and the player has it.
    bool IsUnlocked(WeaponID id) const;
    bool IsUnlockable(WeaponID id) const { return IsUnlocked(id); }

    /// Starts the switch to a weapon of the list; nothing happens for any other.
    void SelectWeapon(WeaponID id);
    void SelectWeapon(int index) { StartWeaponSelect(index); }
    void StartWeaponSelect(int index);
    void SwitchToNext() { SwitchBy(1); }
    void SwitchToPrevious() { SwitchBy(-1); }

    /// The entry with that id, created first if need be; empty when the settings lack it.
    Handle<Weapon> SpawnWeapon(WeaponID id);
    /// Adds a copy of any template to the list, and leaves it to the caller to put that copy away.
    Handle<Weapon> SpawnWeapon(const Handle<Weapon>& original);
    /// Locks the entry, throws its pickup into the world, and takes up another weapon in its place.
    void DropWeapon(WeaponID id);
    /// Locks the entry and throws its pickup into the world, leaving what to hold to the caller. Returns whether the
    /// entry exists.
    bool ThrowAway(WeaponID id);
    void UpdateTotalWeapons();

    /// The source for shots, and the one for reloads, clicks and all else.
    Handle<AudioSource> FireSource() const;
    Handle<AudioSource> HandlingSource() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void CreateOwnedWeapons();
    Handle<Weapon> Enlist(Object& copy);
    Handle<Weapon> Stow(const Weapon& original);
    bool TakesInput() const;
    void ReadInput();
    void HoldSoundWhilePaused();
    void SwitchBy(int step);
    void Select(const Handle<Weapon>& next);
    Routine SwitchTo(Handle<Weapon> next);
    void NoticeDeath();
    void PrepareSwitch();
    void MakeActive(Weapon& weapon);
    bool KeepsWeaponLowered() const;
    void Throw(const Weapon& weapon) const;
    void SelectAfterDrop();

    Handle<FPSPlayer> player_;
    Handle<FPSRigidBodyWalker> walker_;
    Handle<Ironsights> sights_;
    Handle<InputControl> input_;
    Handle<Transform> camera_;
    /// The player's death has been dealt with.
    bool deadDropped_ = false;
    bool audioPaused_ = false;
};

}  // namespace quarry
