/*
 * Ends a life by trigger volume: falls lead to the revive popup, and the elevator deals lethal
 * damage. Both fall zones share `OfferReviveAfterFall`, which alone decides whether the popup is
 * due.
 */
#include "level/KillZones.h"

#include "core/Layers.h"
#include "core/Locator.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "level/SaveLifeScript.h"
#include "level/UISaveMe.h"
#include "player/FPSPlayer.h"

namespace quarry {
namespace {

/// Returns whether it did: only to the player, and only while the level can still cost a life.
bool OfferReviveAfterFall(Behaviour& zone, const Collider& fallen) {
    const auto ui = UIManager::Instance();
    const auto player = Locator::Get<FPSPlayer>();
    // A missing player doesn't stop the offer; the zone then stands in as the first argument of
    // `OpenWhenFree`.
    if (fallen.object().Tag() != Tag::Player || !ui || (player && !player->LifeAtStake())) return false;
    ui->m_SaveLifeButton->FallingDown();
    ui->OpenWhenFree(player ? static_cast<Behaviour&>(*player) : zone, ui->saveMe->object());
    return true;
}

}  // namespace

REFLECT(Death);
REFLECT(KillOnExit);
REFLECT(ElevatorCrushCollider, CONFIGURED(squishSnd), STATE(fxPlayed));

void Death::OnTriggerEnter(Collider& other) {
    if (other.object().Tag() == Tag::Enemy) other.object().Send("Die");
    if (OfferReviveAfterFall(*this, other)) Log::Info("<color=blue> Save popup actived it due to falling </color>");
}

void KillOnExit::OnTriggerExit(Collider& other) {
    OfferReviveAfterFall(*this, other);
}

void ElevatorCrushCollider::OnTriggerEnter(Collider& other) {
    const auto player = other.Get<FPSPlayer>();
    // The exchange comes last, so that props and enemies don't use up the single strike.
    if (!player || other.object().Tag() != Tag::Player || std::exchange(fxPlayed, true)) return;

    // One more than the maximum kills even at full health: 100 points give a damage of 101.
    player->ApplyDamage(TruncateToInt(player->maximumHitPoints + 1));
    PlayClipAtPoint(squishSnd, player->transform().Position(), 0.75f);
}

}  // namespace quarry
