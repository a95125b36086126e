/*
 * Keeps the player's weapons in one list and moves the hand from one to another. OnCreate fills
 * the list, OnStart fetches the player's components and selects the unarmed entry, and OnFrame
 * then reads input while the hands are free. Selection by id, index or step ends in Select, which
 * restarts a single routine: the old weapon sinks and is put away, then MakeActive points the
 * sights, player and camera at the new one. Dropping a weapon clears its `unlocked` flag but
 * leaves its entry, so the indices of the others hold.
 */
#include "weapons/PlayerWeapons.h"

#include "core/Data.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/RequiredAsset.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "level/TimeManager.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeaponSettings.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(PlayerWeapons, CONFIGURED(settings, playerObj, backupWeaponID, maxWeapons, changesnd, waterMuzzleFlashColor),
        STATE(weapons, activeWeapon, currentWeaponID, totalWeapons, switching, switchTime, sprintSwitching, Count,
              CurrentWeaponIndex),
        OVERLOAD(SelectWeapon, WeaponID), OVERLOAD(SpawnWeapon, WeaponID),
        OPERATIONS(StartWeaponSelect, SwitchToNext, SwitchToPrevious, DropWeapon, WeaponExists, IsUnlocked,
                   IsUnlockable, UpdateTotalWeapons));

namespace {

constexpr float kSettleTime = 2;
constexpr float kSwitchTime = 0.87f;
constexpr float kSprintSwitchTime = 0.44f;
/// The weapon in hand sinks this far, for this long, before the next one takes its place.
constexpr float kFirearmSink = 0.4f;
constexpr float kMeleeSink = 1.2f;
constexpr float kSinkTime = 0.2f;
constexpr std::string_view kSwitchRoutine = "Switch";

/// Ammunition stored for these weapons lasts one level; that for the others waits until it is claimed.
constexpr WeaponID kAmmoKeptForOneLevel[] = {
    WeaponID::AK47,      WeaponID::WandArcane, WeaponID::Bow,        WeaponID::WandEarth,     WeaponID::WandFire,
    WeaponID::WandIce,   WeaponID::WandLife,   WeaponID::WandLight,  WeaponID::WandLightning, WeaponID::M4,
    WeaponID::M1911,     WeaponID::MP5,        WeaponID::WandShadow, WeaponID::Shotgun,       WeaponID::Sniper,
    WeaponID::WandWater, WeaponID::WandWind,
};

}  // namespace

// Until this holds, input is ignored and switches happen at once, without sinking, sound or camera
// kick.
bool PlayerWeapons::LevelHasSettled() {
    return Time::SinceSceneLoad() > kSettleTime;
}

void PlayerWeapons::OnCreate() {
    Locator::Add(this);
    if (SceneManagement::IsTutorial()) {
        SpawnWeapon(WeaponID::Unarmed);
        return;
    }
    CreateOwnedWeapons();
    // These are the counts that AmmoGiver::SaveAmmoForLater stores under the same names. The
    // tutorial returns earlier and leaves them alone.
    for (WeaponID id : kAmmoKeptForOneLevel) Preferences::SetInt(NameOf(id), 0);
}

void PlayerWeapons::CreateOwnedWeapons() {
    for (const Handle<Weapon>& original : Required(settings).weapons) {
        if (!original || !(original->startedWeapon || Data::WeaponUnlocked(original->id))) continue;
        Stow(*original)->addsToTotalWeaps = original->droppable;
        // Owned weapons take up no room: with a limit of 2 and three droppable ones, the limit
        // becomes 5 and two more still fit.
        if (original->droppable) ++maxWeapons;
    }
}

Handle<Weapon> PlayerWeapons::Stow(const Weapon& original) {
    const Handle<Object> copy = Spawn(original.object(), transform());
    copy->SetActive(false);
    return Enlist(*copy);
}

Handle<Weapon> PlayerWeapons::Enlist(Object& copy) {
    // The copy must carry a Weapon, which is used from here on without a check.
    const Handle<Weapon> weapon = copy.Get<Weapon>();
    copy.SetName(std::string(NameOf(weapon->id)));
    weapon->unlocked = true;
    weapon->JoinInventory(*this);
    weapons.push_back(weapon);
    return weapon;
}

Handle<Weapon> PlayerWeapons::SpawnWeapon(WeaponID id) {
    // A dropped weapon is still in the list and comes back from here locked; WeaponGiver::Unlock
    // sets its flag again.
    if (const auto carried = (*this)[id]) return carried;
    const Handle<Weapon> original = Required(settings)[id];
    return original ? Stow(*original) : nullptr;
}

Handle<Weapon> PlayerWeapons::SpawnWeapon(const Handle<Weapon>& original) {
    // Unlike the overload by id, this adds a copy even if the weapon is already carried, and does
    // not deactivate it.
    return original ? Enlist(*Spawn(original->object())) : nullptr;
}

void PlayerWeapons::OnStart() {
    camera_ = Camera::Main()->transform();
    player_ = playerObj->Get<FPSPlayer>();
    walker_ = playerObj->Get<FPSRigidBodyWalker>();
    sights_ = playerObj->Get<Ironsights>();
    input_ = playerObj->Get<InputControl>();

    // Set directly, because the switch started on the next line already uses `activeWeapon` as the
    // weapon to put away. The components above must be there too, since Select reads `walker_`.
    activeWeapon = (*this)[WeaponID::Unarmed];
    SelectWeapon(WeaponID::Unarmed);
    UpdateTotalWeapons();
    if (const auto missions = TimeManager::Instance()) {
        for (int level = 0; const WeaponID id : UnlockableIDs()) missions->SetWeaponWonID(level++, id);
    }
}

void PlayerWeapons::OnFrame() {
    if (TakesInput()) ReadInput();
    switching = Time::Now() < switchTime + kSwitchTime;
    sprintSwitching = Time::Now() < sprintSwitchTime + kSprintSwitchTime;
    HoldSoundWhilePaused();
}

void PlayerWeapons::OnLateFrame() {
    transform().SetPosition(camera_->Position());
}

bool PlayerWeapons::TakesInput() const {
    // Shooting blocks input only for a living player; otherwise a death in mid-burst would keep
    // ReadInput, and with it NoticeDeath, from running.
    const bool handsBusy = switching || sprintSwitching || walker_->holdingObject || input_->zoomHold ||
                           (activeWeapon->shooting && player_->Alive());
    // A player who is in the air while sprinting cannot switch or drop.
    return LevelHasSettled() && !handsBusy && (walker_->grounded || !walker_->sprintActive);
}

void PlayerWeapons::ReadInput() {
    const InputControl& input = *input_;
    const bool mayDrop = currentWeaponID != WeaponID::Unarmed && activeWeapon->droppable && !activeWeapon->dropWillDupe;
    if ((input.dropPress || input.xboxDpadDownPress) && mayDrop && !walker_->sprintActive) DropWeapon(currentWeaponID);

    NoticeDeath();

    if (input.xboxDpadLeftPress) {
        SwitchToPrevious();
    } else if (input.xboxDpadRightPress) {
        SwitchToNext();
    }

    // Holstering asks for slot 0. With no number pressed the index is -1, for which the operator
    // returns an empty handle, so nothing is selected.
    const Handle<Weapon> requested = (*this)[input.holsterPress ? 0 : input.WeaponNumberPressed().value_or(-1)];
    if (requested && requested->unlocked && requested != activeWeapon) Select(requested);
}

void PlayerWeapons::NoticeDeath() {
    const bool dead = !player_->Alive();
    // True only on the first reading after death. `deadDropped_` then stays set until the player
    // lives again, and softens the throw in Throw.
    if (dead && !deadDropped_) {
        if (!activeWeapon->unarmed) activeWeapon->droppable = true;
        activeWeapon->HideMuzzleFlash();
    }
    deadDropped_ = dead;
}

void PlayerWeapons::HoldSoundWhilePaused() {
    AudioSource& source = *HandlingSource();
    if (Time::Scale() <= 0 && source.IsPlaying()) {
        source.Pause();
        // Remembers that the pause came from here, so that a sound which had already ended is not
        // started again.
        audioPaused_ = true;
    } else if (Time::Scale() > 0 && audioPaused_) {
        source.Play();
        audioPaused_ = false;
    }
}

int PlayerWeapons::CurrentWeaponIndex() const {
    const auto found = std::ranges::find(weapons, activeWeapon);
    return found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin());
}

const std::vector<WeaponID>& PlayerWeapons::UnlockableIDs() const {
    return Required(settings).unlockables;
}

Handle<Weapon> PlayerWeapons::operator[](int index) const {
    return index >= 0 && index < Count() ? weapons[index] : nullptr;
}

Handle<Weapon> PlayerWeapons::operator[](WeaponID id) const {
    return FindWeapon(weapons, id);
}

bool PlayerWeapons::IsUnlocked(WeaponID id) const {
    // Asks the saved progress about a weapon that can be won; the `unlocked` flag of a carried
    // weapon is a separate matter.
    return std::ranges::count(UnlockableIDs(), id) > 0 && Data::WeaponUnlocked(id);
}

Handle<AudioSource> PlayerWeapons::FireSource() const {
    // The order of the audio sources on the object matters: the first is for firing, the second
    // for handling.
    return object().GetAll<AudioSource>().at(0);
}

Handle<AudioSource> PlayerWeapons::HandlingSource() const {
    return object().GetAll<AudioSource>().at(1);
}

void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    // Slot 0, the one that holstering selects, does not count towards the carry limit.
    for (int index = 1; index < Count(); ++index) {
        if (weapons[index]->unlocked && weapons[index]->addsToTotalWeaps) ++totalWeapons;
    }
}

void PlayerWeapons::SelectWeapon(WeaponID id) {
    Select((*this)[id]);
}

void PlayerWeapons::StartWeaponSelect(int index) {
    Select((*this)[index]);
}

void PlayerWeapons::SwitchBy(int step) {
    if (Count() < 2) return;

    int index = CurrentWeaponIndex();
    for (int tries = 0; tries < Count(); ++tries) {
        // Adding Count() keeps the remainder from going negative: with 5 weapons, a step of -1
        // from 0 gives 4. After a full turn without a find the index is back where it began.
        index = (index + step + Count()) % Count();
        if (weapons[index]->unlocked) break;
    }
    StartWeaponSelect(index);
}

void PlayerWeapons::Select(const Handle<Weapon>& next) {
    if (!next || walker_->hideWeapon) return;
    // A new choice replaces a switch under way. The old weapon is still `activeWeapon` until
    // MakeActive, so the new routine can start over from it.
    Stop(kSwitchRoutine);
    Start(kSwitchRoutine, SwitchTo(next));
}

// Takes the handle by value, because the routine goes on after its caller has returned and a
// reference could dangle across the wait.
Routine PlayerWeapons::SwitchTo(Handle<Weapon> next) {
    PrepareSwitch();
    if (LevelHasSettled()) {
        sights_->switchMove = -(activeWeapon->IsMelee() ? kMeleeSink : kFirearmSink);
        co_await WaitForSeconds(kSinkTime);
        sights_->switchMove = 0;
    }
    // Must come before MakeActive, which overwrites `activeWeapon`.
    activeWeapon->PutAway();
    MakeActive(*next);
}

void PlayerWeapons::PrepareSwitch() {
    player_->zoomed = false;
    // Dated one frame back: at time 10 with frames of 0.02, `switching` holds until 10.85.
    switchTime = Time::Now() - Time::Delta();
    activeWeapon->BeginPutAway(KeepsWeaponLowered());
    if (!LevelHasSettled()) return;

    PlayClipAtPoint(changesnd, camera_->Position());
    camera_->Get<CameraKick>()->Kick("CameraSwitch", 0.35f);
}

void PlayerWeapons::MakeActive(Weapon& weapon) {
    weapon.TakeOut(KeepsWeaponLowered());
    activeWeapon = weapon;
    currentWeaponID = weapon.id;
    // The player, sights and camera kick each keep their own handle to the weapon, so all of them
    // must change together.
    sights_->weapon = player_->WeaponBehaviorComponent = weapon;
    sights_->gun = weapon.transform();
    sights_->gunObj = camera_->Get<CameraKick>()->gun = weapon.object();
}

bool PlayerWeapons::KeepsWeaponLowered() const {
    return walker_->canRun || walker_->proneMove;
}

void PlayerWeapons::DropWeapon(WeaponID id) {
    if (ThrowAway(id)) SelectAfterDrop();
}

// Leaves `activeWeapon` as it is, so the caller must select another if the weapon was in hand.
// True means that the weapon was in the list, even if it has no object to throw.
bool PlayerWeapons::ThrowAway(WeaponID id) {
    const Handle<Weapon> weapon = (*this)[id];
    if (!weapon) return false;

    weapon->unlocked = false;
    HandlingSource()->Stop();
    UpdateTotalWeapons();
    if (weapon->weaponDropObj) Throw(*weapon);
    return true;
}

void PlayerWeapons::Throw(const Weapon& weapon) const {
    const Transform& body = playerObj->transform();
    // A quarter of a unit ahead of the camera and as far below it.
    const Vec3 hand = camera_->Position() + (body.Forward() - body.Up()) * 0.25f;
    const Handle<Object> copy = Spawn(weapon.weaponDropObj, hand, camera_->Rotation());
    // One template serves every weapon.
    if (const auto pickup = copy->Get<InventoryPickup>()) pickup->weaponID = weapon.id;

    const float pace = walker_->inputY;
    // Alive, the throw has strength 8 when moving forward, 4 standing and 2 moving back; dead, it
    // is 4 moving forward and 2 otherwise.
    const float strength = deadDropped_ ? (pace > 0 ? 4.f : 2.f) : pace > 0 ? 8.f : pace < 0 ? 2.f : 4.f;
    Rigidbody& thrown = *copy->Get<Rigidbody>();
    thrown.AddForce(body.Forward() * strength, ForceMode::Impulse);
    for (const Vec3& axis : {kUp, kRight}) {
        // The sign is drawn for each axis separately, so the weapon may tumble in any of four
        // ways.
        thrown.AddRelativeTorque(axis * (Random().Real() > 0.5f ? 7.f : -7.f), ForceMode::Impulse);
    }
}

void PlayerWeapons::SelectAfterDrop() {
    if (deadDropped_) return StartWeaponSelect(0);

    const bool holdsLastResort = currentWeaponID == WeaponID::Unarmed || currentWeaponID == backupWeaponID;
    // ThrowAway has just recounted. With nothing left the backup weapon is drawn if it is unlocked
    // and the player lives, else slot 0.
    if (totalWeapons == 0 && !holdsLastResort) {
        const Handle<Weapon> backup = (*this)[backupWeaponID];
        Select(backup && backup->unlocked && player_->Alive() ? backup : (*this)[0]);
    } else if (!activeWeapon->unlocked) {
        // Reached when the weapon in hand was the one dropped; dropping another leaves the hand
        // unchanged.
        SwitchToNext();
    }
}

}  // namespace quarry
