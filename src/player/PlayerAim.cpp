/*
 * Handles what the player aims with and at: zoom, crosshair, and the ray that finds usable
 * objects. UpdateUseRay looks ahead only while the hands are free, then either sends the use
 * messages or offers the object with an icon. UpdateCrosshair and UpdateReticle share
 * crosshairVisibleState_, so both must keep it in step with what the screen shows. The screen
 * elements belong to gamePlayUI_, which may be absent and is looked up on demand.
 */
#include "core/Layers.h"
#include "core/Locator.h"
#include "core/UIGamePlay.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "weapons/Pickups.h"
#include "weapons/PlayerWeaponSettings.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

/// Seconds from leaving the sights until the crosshair is back, and from the end of a run until things can be used.
constexpr float kCrosshairDelay = 0.2f;
constexpr float kUseDelay = 0.4f;

/// The camera trails the body, so it can find the player's own back in the way.
constexpr LayerMask kUseLayers = Physics::kDefaultLayers & ~Mask::PlayerBody;

}  // namespace

void FPSPlayer::UpdateZoom(const Weapon& weapon) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool able = weapon.canZoom && !IronsightsComponent->reloading && !walker.proneMove && !walker.hideWeapon;
    // Stamped for as long as the zoom lasts, so after it ends this holds the last zoomed moment,
    // from which the crosshair delay counts.
    if (zoomed) zoomStopTime_ = Time::Now();
    zoomInput_.Update(InputComponent->zoomHold && able, IronsightsComponent->zoomMode, zoomed);
    // Ends the zoom whatever zoomInput_ has just decided.
    if (walker.proneMove) zoomed = false;
}

void FPSPlayer::UpdateCrosshair(const Weapon& weapon) {
    // Starts from the current state, so when no case below applies, such as during the delay after
    // zooming, the crosshair stays as it was.
    bool visible = crosshairVisibleState_;
    if (IronsightsComponent->reloading || zoomed) {
        if (!weapon.IsMelee() && !weapon.unarmed) visible = false;
    } else {
        // A weapon loaded shell by shell also has to finish its last reload step: started at 10
        // with a reloadLastTime of 0.5, it counts as loaded after 10.5.
        const bool loaded =
            !weapon.LoadsShellByShell() || weapon.reloadLastStartTime + weapon.reloadLastTime < Time::Now();
        if (loaded && Time::Now() > zoomStopTime_ + kCrosshairDelay) visible = true;
    }
    // Touches the screen object only when the state changes.
    if (std::exchange(crosshairVisibleState_, visible) != visible && gamePlayUI_) {
        gamePlayUI_->normal.crosshairs->object().SetActive(visible);
    }
}

bool FPSPlayer::CanUse(const Weapon& weapon) const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool handsBusy =
        IronsightsComponent->reloading || weapon.lastReload || weaponManager->switching || walker.holdingObject;
    // Things stay unusable for a short while after a sprint: one that stopped at 10 blocks use up
    // to and including 10.4.
    const bool running = (walker.canRun && walker.inputY != 0) || Time::Now() <= walker.sprintStopTime + kUseDelay;
    return !handsBusy && !running;
}

Handle<Object> FPSPlayer::UsableAhead() const {
    const Transform& eye = rig_->transform();
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), FPSWalkerComponent->RayCastHeight(), kUseLayers);
    return hit && hit->object().Tag() == Tag::Usable ? &hit->object() : nullptr;
}

void FPSPlayer::UpdateUseRay(const Weapon& weapon) {
    // Remembers whether the button was up at the last call, so one press uses one object. It is
    // updated before CanUse is asked; a button already held when the hands come free therefore
    // does nothing until pressed again.
    const bool released = std::exchange(pickUpBtnState_, !InputComponent->useHold);
    const Handle<Object> usable = CanUse(weapon) ? UsableAhead() : nullptr;
    if (!usable) {
        // Puts the crosshair back once, when the icon was showing, and otherwise leaves it to
        // UpdateCrosshair.
        if (crosshairTextureState_) UpdateReticle(true);
        return;
    }

    UpdateReticle(false);
    if (released && InputComponent->useHold) {
        usable->SendUpwards("PickUpItem");
        // The handle is tested again because the first message can run code that destroys the
        // object.
        if (usable) usable->SendUpwards("ActivateObject");
        FPSWalkerComponent->cancelSprint = true;
    } else if (gamePlayUI_) {
        OfferUse(*usable);
    }
}

void FPSPlayer::OfferUse(const Object& usable) {
    if (const auto pickup = usable.Get<WeaponPickupC17>()) {
        OfferWeapon(*pickup);
    } else {
        UISetTapElement(true, true, gamePlayUI_->normal.tapSprite);
    }
}

void FPSPlayer::OfferWeapon(const WeaponPickupC17& pickup) {
    const PlayerWeapons& inventory = *weaponManager;
    // A weapon the inventory lacks is described by the settings instead, so that it can still be
    // offered.
    const auto offered =
        inventory.WeaponExists(pickup.weaponID) ? inventory[pickup.weaponID] : inventory.Settings()[pickup.weaponID];
    if (!offered) return;

    const bool isNew = !offered->unlocked && !offered->dropWillDupe;
    const bool noRoom = inventory.totalWeapons == inventory.maxWeapons && offered->addsToTotalWeaps;
    // With 2 of 2 places taken and a weapon that counts towards the total, a new one shows the
    // swap icon if useSwapReticle is set; one that is not new shows it if its pickup stays behind.
    const bool swaps = noRoom && (isNew ? useSwapReticle : !pickup.removeOnUse);
    const UIGamePlay::Normal& hud = gamePlayUI_->normal;
    UISetTapElement(true, isNew || pickup.removeOnUse, swaps ? hud.swapSprite : hud.tapSprite);
}

void FPSPlayer::UISetTapElement(bool activeTap, bool activeLabel, AssetPtr<Picture> sprite) {
    if (!FindGamePlayUI()) return;
    const UIGamePlay::Normal& hud = gamePlayUI_->normal;
    hud.tapIcon->object().SetActive(activeTap);
    hud.tapLabel->object().SetActive(activeLabel);
    hud.tapIcon->sprite = std::move(sprite);
}

bool FPSPlayer::FindGamePlayUI() {
    if (gamePlayUI_) return true;
    Log::Info("FPSPlayer.UISetTapElement.gameplay: null -> locating");
    gamePlayUI_ = Locator::Get<UIGamePlay>();
    Log::Info("FPSPlayer.UISetTapElement.gameplay: {} -> setup attempted",
              gamePlayUI_ ? gamePlayUI_->object().Name() : "null");
    Locator::PrintAllServices(*this);
    if (gamePlayUI_) return true;

    Log::Error("FPSPlayer.UISetTapElement.gameplay: null -> Exiting");
    // Falls back to a search when the locator has none; the result is kept, so later calls return
    // early.
    gamePlayUI_ = FindFirst<UIGamePlay>();
    return bool(gamePlayUI_);
}

void FPSPlayer::UpdateReticle(bool reticleType) {
    crosshairTextureState_ = !reticleType;
    // UpdateCrosshair acts only on changes, so it has to know that the crosshair is on again.
    if (reticleType) crosshairVisibleState_ = true;
    if (!gamePlayUI_) return;
    const UIGamePlay::Normal& hud = gamePlayUI_->normal;
    hud.crosshairs->object().SetActive(reticleType);
    hud.tapIcon->object().SetActive(!reticleType);
    hud.tapLabel->object().SetActive(!reticleType);
}

}  // namespace quarry
