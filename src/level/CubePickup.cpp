/*
 * Runs one pooled cube from its launch to its collection or expiry. ActivateCube places it, sets
 * its deadline and scatters it; OnFrame then either retires it or draws it to the player.
 * Deactivating the object is what hands it back to the pool.
 */
#include "level/CubePickup.h"

#include "core/BlockCurrency.h"
#include "core/Locator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "level/CubePickupManager.h"
#include "level/PointSystemManager.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(CubePickup, CONFIGURED(grabDistance, pickUpDistance, flySpeed, forwardSpeed, m_UpForce, m_OutwardForce),
        OPERATIONS(OnCollect));

namespace {

constexpr Vec3 kPlayerPositionOffset{0, 0.5f, 0};

}  // namespace

void CubePickup::ActivateCube(Vec3 position, Color color) {
    if (!rigidbody_) rigidbody_ = Get<Rigidbody>();
    // Looked up again on each launch until a player is found. Without one the cube gets no forward
    // speed and can only time out.
    if (!player_) player_ = Locator::Get<FPSPlayer>();
    Get<Renderer>()->SetMaterialColor(color);

    const Vec3 side{Random().Int(-1, 1), 0, Random().Int(-1, 1)};
    const float reach = Random().Real(0.1f, 1);
    transform().SetPosition(position + side * reach + kUp * Random().Real(0.25f, 2.5f));

    curTimer_ = Time::Now() + static_cast<float>(Random().Int(5, 10));
    object().SetActive(true);
    Scatter();
}

void CubePickup::Scatter() {
    const auto sideways = [this] { return Random().Int(-m_OutwardForce, m_OutwardForce); };
    // Setting the velocity outright also discards whatever motion the body kept from its previous
    // use.
    rigidbody_->SetVelocity(player_ ? player_->transform().Forward() * forwardSpeed : kZero);
    rigidbody_->AddForce({sideways(), m_UpForce + Random().Int(0, 100), sideways()});
}

void CubePickup::OnFrame() {
    if (Time::Now() >= curTimer_) object().SetActive(false);
    if (!player_) return;

    const Vec3 toPlayer = player_->transform().Position() - transform().Position();
    // The grab range is measured to the player's origin, but flight and collection aim half a unit
    // above it.
    const Vec3 toChest = toPlayer + kPlayerPositionOffset;
    if (Length(toPlayer) < grabDistance) rigidbody_->SetVelocity(Normalize(toChest) * flySpeed);
    if (Length(toChest) < pickUpDistance) OnCollect();
}

void CubePickup::OnCollect() {
    object().SetActive(false);
    BlockCurrency::Add(1);
    if (const auto score = Locator::Get<PointSystemManager>()) score->SetEnemyBlockPoints();
    // The manager plays the sound because this cube's own object is inactive by now.
    manager->PlaySound();
}

}  // namespace quarry
